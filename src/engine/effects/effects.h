#pragma once

#include <cstdint>

#include "engine/render/sprite.h"

namespace Effects {

/// A seed for one effect's own `RandomSource`: different each time, and the same in every run.
std::uint64_t NextSeed();

/// White shapes to tint.
Sprite DotSprite();
Sprite StripSprite();

/// Moves particles and liquids on by one frame. For the frame loop.
void Advance();

}  // namespace Effects
