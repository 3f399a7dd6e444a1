/*
 * Converts values to compact JSON text and back for the save store. Writing walks the JSON tree
 * itself rather than using the library's own output, so that floats get a short text that still
 * reads back exactly. Reading turns bad input into an empty result, which lets the store fall back
 * to a default. Dates are stored as strings with a UTC offset.
 */
#include "framework/save/save_format.h"

#include <fmt/format.h>

#include "engine/core/format.h"
#include "engine/platform/clock.h"
#include "framework/save/save_record.h"

namespace Ferrobin {
namespace {

using Json = nlohmann::ordered_json;

/// The library copies nested values by recursion, which a file could otherwise drive off the stack.
constexpr int MaxDepth = 64;
/// Nine digits of the largest float round to a little more than the float itself.
constexpr double MaxNumber = 3.4028235e38;

std::string FloatText(float value) {
    // JSON has no text for infinity or NaN.
    if (!std::isfinite(value)) return "null";
    std::string text = fmt::format("{:.7G}", value);
    // Seven digits are enough for 0.1, but 16777216 would come back as 16777220, so it is written
    // again with nine.
    if (static_cast<float>(ParseDouble(text).value_or(0)) != value) text = fmt::format("{:.9G}", value);
    // The added ".0" makes a whole number parse as a float again, not as an integer.
    return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

std::string OffsetText(int minutes) {
    // The sign is written separately because the hours can be 0: -30 minutes gives "-00:30".
    return Format("{0}{1:00}:{2:00}", minutes < 0 ? "-" : "+", std::abs(minutes) / 60,
                  std::abs(minutes) % 60);
}

}  // namespace

std::string ToSaveText(const Json& value) {
    if (value.is_number_float()) return FloatText(value.get<float>());
    // Invalid UTF-8 in a string is replaced, where the library's default is to throw.
    if (value.is_primitive()) return value.dump(-1, ' ', false, Json::error_handler_t::replace);

    std::string items;
    for (auto item = value.begin(); item != value.end(); ++item) {
        if (!items.empty()) items += ',';
        // The key goes through the same function as a string value, which quotes and escapes it.
        if (value.is_object()) items += ToSaveText(item.key()) + ':';
        items += ToSaveText(*item);
    }
    return value.is_object() ? '{' + items + '}' : '[' + items + ']';
}

std::optional<Json> FromSaveText(std::string_view text) {
    bool withinLimits = true;
    const auto check = [&withinLimits](int depth, Json::parse_event_t, Json& item) {
        const bool tooLarge = item.is_number_float() && std::abs(item.get<double>()) > MaxNumber;
        // Returning false only drops the item and parsing goes on, so the flag is what rejects the
        // whole text.
        if (depth > MaxDepth || tooLarge) withinLimits = false;
        return withinLimits;
    };
    Json value = Json::parse(text, check, false);
    if (!withinLimits || value.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

template <>
std::string SaveFormat<DateTime>::Write(const DateTime& value) {
    return ToSaveText(value.IsoText() + OffsetText(Clock::UtcOffsetMinutes()));
}

template <>
std::optional<DateTime> SaveFormat<DateTime>::Read(std::string_view text) {
    const std::optional<Json> value = FromSaveText(text);
    return value && value->is_string() ? DateTime::Parse(value->get<std::string>()) : std::nullopt;
}

// Compiled once here, so that code storing these types does not need the JSON header.
template struct SaveFormat<std::nullptr_t>;
template struct SaveFormat<bool>;
template struct SaveFormat<int>;
template struct SaveFormat<float>;
template struct SaveFormat<std::string>;
template struct SaveFormat<std::vector<int>>;
template struct SaveFormat<std::vector<std::string>>;

}  // namespace Ferrobin
