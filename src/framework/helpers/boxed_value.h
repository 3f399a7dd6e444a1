#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "framework/helpers/read_only_dictionary.h"

namespace Ferrobin::Misc {

/// A plain value whose type is known only at run time; `std::monostate` is none.
using BoxedValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

/// Each accepts only the types it names; for any other it gives false and the zero value.
namespace ObjectExtensions {

/// An int, or a float cut toward zero.
bool TryGetIntValue(const BoxedValue& object, int& value);
/// An int or a float.
bool TryGetFloatValue(const BoxedValue& object, float& value);
bool TryGetStringValue(const BoxedValue& object, std::string& value);
bool TryGetBooleanValue(const BoxedValue& object, bool& value);

}  // namespace ObjectExtensions

namespace DictionaryExtensions {

/// Throws when a value is missing.
std::map<std::string, std::string> toStringValuedDictionary(
    const std::map<std::string, BoxedValue>& dictionary);
std::map<std::string, BoxedValue> toDictionary(const ReadOnlyDictionary<std::string, BoxedValue>& dictionary);

}  // namespace DictionaryExtensions
}  // namespace Ferrobin::Misc
