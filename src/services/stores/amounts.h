#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

#include "engine/core/format.h"
#include "engine/core/math.h"

/// The yuan that an envelope holds while the balance is below a bound.
struct AmountBand {
    float balanceBelow;
    float minimum;
    float maximum;
};

/// Yuan to two decimals, exactly as the screens would write the amount.
template <std::floating_point Yuan>
Yuan RoundToFen(Yuan yuan) {
    if (!std::isfinite(yuan)) return yuan;
    constexpr double Largest = std::numeric_limits<Yuan>::max();
    return static_cast<Yuan>(
        std::clamp(ParseDouble(Format("{0:0.00}", yuan)).value_or(yuan), -Largest, Largest));
}
