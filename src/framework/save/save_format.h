#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DateTime;

namespace Ferrobin {

/// A value's JSON text in the save file. `Read` gives nothing for a text that is not a `T` or does not
/// fit one. The plain types are listed below; for any other, include "framework/save/save_record.h".
template <class T>
struct SaveFormat {
    static std::string Write(const T& value);
    static std::optional<T> Read(std::string_view text);
};

extern template struct SaveFormat<std::nullptr_t>;
extern template struct SaveFormat<bool>;
extern template struct SaveFormat<int>;
extern template struct SaveFormat<float>;
extern template struct SaveFormat<std::string>;
extern template struct SaveFormat<std::vector<int>>;
extern template struct SaveFormat<std::vector<std::string>>;

template <>
std::string SaveFormat<DateTime>::Write(const DateTime& value);
template <>
std::optional<DateTime> SaveFormat<DateTime>::Read(std::string_view text);

}  // namespace Ferrobin
