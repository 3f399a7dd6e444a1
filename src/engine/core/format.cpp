/*
 * Turns values into text and text into numbers. `FormatList` walks a pattern once and has
 * `FormatArgument::Render` write each field: floating-point values go through `General`, and any
 * number with a digit pattern through `WithDigits`. `WithDigits` in turn reads its own scientific
 * text back with `ParseInt` and `ParseDouble`, which share `Parse`.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace {

std::string General(double value, int significant) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The test for 0 also catches negative zero, which would otherwise keep its sign.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significant);
}

// Rounds the decimal text, not the binary value, so that 1.005 gives 1.01 as a reader expects.
std::string WithDigits(double value, int significant, std::string_view pattern) {
    if (!std::isfinite(value)) return General(value, significant);
    const std::size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view fraction = pattern.substr(std::min(point + 1, pattern.size()));
    const auto wholeDigits = static_cast<std::size_t>(std::ranges::count(pattern.substr(0, point), '0'));
    const auto fixedDecimals = static_cast<std::size_t>(std::ranges::count(fraction, '0'));

    // The point is moved by editing the exponent, since multiplying would work on the binary
    // value. With "0.00", 1.005 becomes "1.00500000000000e+00"; exponent 2 makes that 100.5, which
    // rounds to 101 units, and the point goes back in to give "1.01".
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    const std::size_t mark = scientific.find('e');
    const int exponent = *ParseInt(scientific.substr(mark + 1)) + static_cast<int>(fraction.size());
    const double shifted =
        ParseDouble(fmt::format("{}e{}", scientific.substr(0, mark), exponent)).value_or(0);
    const double units = std::round(shifted);

    // The zero padding leaves a digit before the point: 0.05 with "0.##" is 5 units, written "005"
    // and then "0.05".
    std::string text =
        fmt::format("{:0{}.0f}", units, std::max<std::size_t>(wholeDigits, 1) + fraction.size());
    std::size_t decimals = fraction.size();
    // Only # places lose their zeros: 2.5 with "0.##" shrinks from "250" to "25", leaving one
    // decimal.
    for (; decimals > fixedDecimals && text.back() == '0'; --decimals) text.pop_back();
    if (decimals > 0) text.insert(text.size() - decimals, 1, '.');
    // A value that rounds to zero loses its sign: -0.001 with "0.00" gives "0.00".
    return value < 0 && units > 0 ? "-" + text : text;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` accepts no plus sign, so it is removed here, except from "+-5", which
    // would then pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string ToText(float value) {
    return General(value, 7);
}

std::string ToText(double value) {
    return General(value, 15);
}

std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::string FormatArgument::Render(std::string_view digits) const {
    return std::visit(
        [digits]<class Value>(Value value) {
            if constexpr (std::same_as<Value, std::string_view>) {
                return std::string(value);
            } else {
                // Seven digits hide what widening a float to double would reveal, so 0.1f stays
                // "0.1".
                const int significant = std::same_as<Value, float> ? 7 : 15;
                return digits.empty() ? ToText(value)
                                      : WithDigits(static_cast<double>(value), significant, digits);
            }
        },
        _value);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::size_t close = pattern[at] == '{' ? pattern.find('}', at) : std::string_view::npos;
        if (close != std::string_view::npos) {
            const std::string_view field = pattern.substr(at + 1, close - at - 1);
            const std::size_t colon = std::min(field.find(':'), field.size());
            // A field without a valid number becomes -1 and fails the range test. Only its opening
            // brace is then copied, so "{a {0}}" with 5 still gives "{a 5}".
            const int index = ParseInt(field.substr(0, colon)).value_or(-1);
            if (index >= 0 && index < std::ssize(arguments)) {
                text += arguments.begin()[index].Render(field.substr(std::min(colon + 1, field.size())));
                at = close;
                continue;
            }
        }
        text += pattern[at];
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at every position and the loop would not end.
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;
         text.remove_prefix(end + 1)) {
        parts.emplace_back(text.substr(0, end));
    }
    // The rest is added even when empty, so "a," gives two parts and an empty text gives one.
    parts.emplace_back(text);
    return parts;
}
