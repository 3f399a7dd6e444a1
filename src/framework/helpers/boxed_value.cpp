/*
 * Reads values of run-time type back as concrete types and turns maps of them into plain maps. The
 * getters share one lookup by exact type; those for int and float first try a conversion from the
 * other type.
 */
#include "framework/helpers/boxed_value.h"

#include "engine/core/format.h"
#include "engine/core/math.h"

namespace Ferrobin::Misc {
namespace {

// Overwrites the output even on failure, so a default placed there beforehand is lost. Nothing is
// converted: a 64-bit integer is not accepted as an int.
template <class T>
bool TryGetExactly(const BoxedValue& object, T& value) {
    const T* held = std::get_if<T>(&object);
    value = held ? *held : T();
    return held != nullptr;
}

// Visitor for one value. The exact overloads win over the generic one, which is left with bool and
// the numbers.
struct TextForm {
    std::string operator()(std::monostate) const {
        throw std::invalid_argument("An empty value has no text");
    }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(auto value) const { return ToText(value); }
};

}  // namespace

bool ObjectExtensions::TryGetIntValue(const BoxedValue& object, int& value) {
    const float* fraction = std::get_if<float>(&object);
    if (!fraction) return TryGetExactly(object, value);
    // Truncated before rounding, so 2.7 gives 2 and -2.7 gives -2.
    value = RoundToInt(std::trunc(*fraction));
    return true;
}

bool ObjectExtensions::TryGetFloatValue(const BoxedValue& object, float& value) {
    const int* whole = std::get_if<int>(&object);
    if (!whole) return TryGetExactly(object, value);
    // Beyond 2^24 a float cannot hold each int: 16777217 becomes 16777216.
    value = static_cast<float>(*whole);
    return true;
}

bool ObjectExtensions::TryGetStringValue(const BoxedValue& object, std::string& value) {
    return TryGetExactly(object, value);
}

bool ObjectExtensions::TryGetBooleanValue(const BoxedValue& object, bool& value) {
    return TryGetExactly(object, value);
}

std::map<std::string, std::string> DictionaryExtensions::toStringValuedDictionary(
    const std::map<std::string, BoxedValue>& dictionary) {
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : dictionary) texts.emplace(key, std::visit(TextForm(), value));
    return texts;
}

std::map<std::string, BoxedValue> DictionaryExtensions::toDictionary(
    const ReadOnlyDictionary<std::string, BoxedValue>& dictionary) {
    return {dictionary.begin(), dictionary.end()};
}

}  // namespace Ferrobin::Misc
