/*
 * Computes eases from five base curves and three forms instead of one function for each. An
 * enumerator's value encodes both, and evaluation and name parsing rely on the same arithmetic, so
 * the enum and the tables must keep one order.
 */
#include "engine/tween/ease.h"

#include <array>
#include <string>

#include "engine/core/math.h"

namespace {

/// The "in" form of a curve; its "out" and "in-out" forms are mirror images.
struct Family {
    const char* name;
    float (*in)(float);
};

// Both tables follow the order of the enumerators after `Linear`.
constexpr std::array<Family, 5> Families{{
    {"Sine", [](float t) { return 1 - std::cos(t * Pi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Back", [](float t) { return t * t * (2.7f * t - 1.7f); }},
}};
constexpr std::array Forms{"In", "Out", "InOut"};

}  // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // InOutQuad is 6, so place is 5: 5 / 3 picks Quad and 5 % 3 picks InOut.
    const std::size_t place = static_cast<std::size_t>(ease) - 1;
    const auto in = Families[place / Forms.size()].in;
    switch (place % Forms.size()) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        // For InOutQuad at 0.75, in(0.5) is 0.25, which gives 1 - 0.125 = 0.875.
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "Linear") return Ease::Linear;
    for (std::size_t place = 0; place < Families.size() * Forms.size(); ++place) {
        if (name == std::string(Forms[place % Forms.size()]) + Families[place / Forms.size()].name) {
            return static_cast<Ease>(place + 1);
        }
    }
    return std::nullopt;
}
