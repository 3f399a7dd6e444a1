#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

/// Red, green, blue and straight (not premultiplied) alpha, each 0..1. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const {
        return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
    }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

Color Lerp(const Color& from, const Color& to, float t);

/// Colours spread evenly over 0..1. A small value that copies without allocating. White by default.
class Gradient {
public:
    static constexpr std::size_t MaxColors = 6;

    Gradient() = default;
    Gradient(std::initializer_list<Color> colors) : Gradient(std::span(colors.begin(), colors.size())) {}
    /// Throws unless given between one and `MaxColors` colours.
    explicit Gradient(std::span<const Color> colors);

    Color Evaluate(float t) const;
    bool operator==(const Gradient&) const = default;

private:
    std::array<Color, MaxColors> _colors{};
    std::size_t _count = 1;
};
