#pragma once

#include <nlohmann/json.hpp>

#include "framework/save/save_format.h"

// Lets the save store hold any type with `to_json` and `from_json` for `nlohmann::ordered_json`. This
// brings in the full JSON header: include it from source files only.

namespace Ferrobin {

/// JSON without whitespace, its fractions written as single-precision floats.
std::string ToSaveText(const nlohmann::ordered_json& value);
/// Nothing for a text that is not JSON, is nested absurdly deep or holds a number beyond a float.
std::optional<nlohmann::ordered_json> FromSaveText(std::string_view text);

template <class T>
std::string SaveFormat<T>::Write(const T& value) {
    return ToSaveText(nlohmann::ordered_json(value));
}

template <class T>
std::optional<T> SaveFormat<T>::Read(std::string_view text) {
    const std::optional<nlohmann::ordered_json> value = FromSaveText(text);
    if (!value) return std::nullopt;
    if constexpr (std::is_same_v<T, int>) {
        // The library would truncate a fraction and wrap a number that is too large.
        if (!value->is_number()) return std::nullopt;
        const double number = value->get<double>();
        const bool fits =
            number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
        if (!fits || number != std::trunc(number)) return std::nullopt;
    }
    try {
        return value->get<T>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace Ferrobin
