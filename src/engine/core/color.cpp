/*
 * Reads colours from hex text, blends them channel by channel and samples gradients, whose count
 * of at least one keeps `_count - 1` in `Evaluate` from wrapping.
 */
#include "engine/core/color.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/math.h"

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    // One digit per channel is divided by 15, so "#f80" gives 1, 8/15 and 0, with alpha left at 1.
    const std::size_t width = text.size() > 4 ? 2 : 1;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * width < text.size(); ++i) {
        const char* digits = text.data() + i * width;
        unsigned value = 0;
        if (std::from_chars(digits, digits + width, value, 16).ptr != digits + width) return std::nullopt;
        channels[i] = static_cast<float>(value) / (width == 2 ? 255 : 15);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Gradient::Gradient(std::span<const Color> colors) : _count(colors.size()) {
    if (colors.empty() || colors.size() > MaxColors) {
        throw std::invalid_argument("A gradient takes between one and six colours");
    }
    // Unused places stay white, so the defaulted comparison still finds gradients of the same
    // colours equal.
    std::ranges::copy(colors, _colors.begin());
}

Color Gradient::Evaluate(float t) const {
    // Three colours at 0.75 give place 1.5, halfway from the second to the third. NaN fails the
    // comparison and counts as 0.
    const float place = (t > 0 ? std::min(t, 1.0f) : 0) * static_cast<float>(_count - 1);
    const auto lower = static_cast<std::size_t>(place);
    return Lerp(_colors[lower], _colors[std::min(lower + 1, _count - 1)], place - static_cast<float>(lower));
}
