#pragma once

#include <string>
#include <string_view>

#include "engine/core/format.h"

// Preferences that the screens write and the analytics read.

/// How often the start scene has been created.
inline constexpr std::string_view StartCountKey = "STARTGAMECARVELLA";

/// Holds 1 once the withdrawal tier of this type has been paid.
inline std::string PaidTierKey(int type) {
    return "TIXIANCHENGGONG" + ToText(type);
}
