/*
 * Holds the picture size, keeping each side at least 1 pixel whatever `SetSize` is given.
 */
#include "engine/core/screen.h"

namespace {
int screenWidth = 720;
int screenHeight = 1280;
}  // namespace

int Screen::Width() {
    return screenWidth;
}

int Screen::Height() {
    return screenHeight;
}

void Screen::SetSize(int width, int height) {
    screenWidth = std::max(1, width);
    screenHeight = std::max(1, height);
}
