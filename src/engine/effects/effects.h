#pragma once

#include <cstdint>

namespace Effects {

/// A seed for one effect's own `RandomSource`: different each time, and the same in every run.
std::uint64_t NextSeed();

/// Moves particles and liquids on by one frame. For the frame loop.
void Advance();

}  // namespace Effects
