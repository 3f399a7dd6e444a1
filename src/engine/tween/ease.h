#pragma once

#include <optional>
#include <string_view>

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
};

/// Maps 0 to 0 and 1 to 1; `t` is clamped. The back eases overshoot on the way.
float Eased(Ease ease, float t);

/// The ease with this enumerator's name.
std::optional<Ease> ParseEase(std::string_view name);
