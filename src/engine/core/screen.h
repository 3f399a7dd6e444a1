#pragma once

#include "engine/core/math.h"

/// The picture that the game draws, in pixels.
namespace Screen {

int Width();
int Height();
inline Vec2 Size() {
    return {Width(), Height()};
}

/// For the host.
void SetSize(int width, int height);

}  // namespace Screen
