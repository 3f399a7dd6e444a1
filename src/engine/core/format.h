#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Texts to and from numbers. Nothing here depends on the locale.

/// The default text of a float: 7 significant digits, no trailing zeros ("12.5", "1E-05", "NaN").
std::string ToText(float value);
/// The same with 15 significant digits.
std::string ToText(double value);
/// "True" or "False".
std::string ToText(bool value);
template <std::integral Integer>
std::string ToText(Integer value) {
    return std::to_string(value);
}

class FormatArgument {
public:
    FormatArgument(std::string_view text) : _value(text) {}
    FormatArgument(const std::string& text) : _value(std::string_view(text)) {}
    FormatArgument(const char* text) : _value(std::string_view(text)) {}
    FormatArgument(bool value) : _value(std::string_view(value ? "True" : "False")) {}
    FormatArgument(float value) : _value(value) {}
    FormatArgument(double value) : _value(value) {}
    template <std::integral Integer>
    FormatArgument(Integer value) : _value(static_cast<long long>(value)) {}

    std::string Render(std::string_view digits) const;

private:
    std::variant<std::string_view, long long, float, double> _value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills `{0}`, `{1}`... in. A number may carry a digit pattern in which 0 is a digit that is always
/// written and # one that is dropped when zero: `{0:0.##}`, `{0:0.00}`, `{0:00}`. Halves round away from
/// zero. Braces that name no argument stay as they are.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

/// The whole text as a number; blanks around it and a plus sign are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
/// Keeps empty parts.
std::vector<std::string> Split(std::string_view text, char separator);
