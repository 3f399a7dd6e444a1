#pragma once

#include "engine/core/color.h"

namespace Palette {

inline constexpr Color Ink = Color::Hex(0x2b2d52);
inline constexpr Color Gold = Color::Hex(0xffc93c);
inline constexpr Color Red = Color::Hex(0xe8483f);
inline constexpr Color Green = Color::Hex(0x35c46a);
inline constexpr Color Cream = Color::Hex(0xfffaf0);

/// Gold for text on a light ground.
inline constexpr Color Amber = Color::Hex(0xdd8b0b);
inline constexpr Color Orange = Color::Hex(0xf99a34);
inline constexpr Color Blue = Color::Hex(0x3fa9f0);
inline constexpr Color Violet = Color::Hex(0x6c5ae0);
inline constexpr Color Pink = Color::Hex(0xff8ea3);
/// Text of the second rank.
inline constexpr Color Slate = Color::Hex(0x878bad);
/// A well or a row on cream.
inline constexpr Color Sand = Color::Hex(0xefe7d5);
/// A page or a well on white.
inline constexpr Color Mist = Color::Hex(0xeff0f5);

/// The colour of the lip under a raised thing.
constexpr Color Lip(Color face) {
    return face * Color{0.8f, 0.76f, 0.76f, 1};
}

}  // namespace Palette
