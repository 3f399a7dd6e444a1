/*
 * Wraps a parsed JSON document in small values that each know their file and their path within it,
 * so that a failed check can name the exact field. Parsing makes the root; looking up members and
 * list items makes further fields that point into the same document and keep it alive. Every check
 * ends in `Fail`, which throws, so code after a check may rely on it.
 */
#include "engine/platform/json_field.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/failures.h"
#include "engine/core/format.h"
#include "engine/platform/assets.h"

using nlohmann::json;

JsonField::JsonField(std::shared_ptr<const json> value, std::string fileName, std::string path)
    : _value(std::move(value)), _fileName(std::move(fileName)), _path(std::move(path)) {}

JsonField JsonField::Parse(std::string_view text, std::string fileName) {
    try {
        return {std::make_shared<const json>(json::parse(text)), fileName, ""};
    } catch (const json::parse_error& error) {
        const auto line = std::ranges::count(text.substr(0, error.byte - 1), '\n') + 1;
        throw FatalError(Format("{0}: line {1} is not valid JSON", fileName, line));
    } catch (const json::out_of_range&) {
        // The parser reports a number beyond the range of a double, such as 1e999, by this
        // exception and not as a parse error.
        throw FatalError(Format("{0}: a number is too large", fileName));
    }
}

JsonField JsonField::LoadAsset(std::string_view name) {
    return Parse(Assets::Read(name), Format("assets/{0}", name));
}

JsonField JsonField::operator[](std::string_view key) const {
    const std::optional<JsonField> member = Find(key);
    // This field exists only to lend its path to the message; its value is still the parent's.
    // `Fail` throws, so the line below has a member to return.
    if (!member) JsonField(_value, _fileName, PathOf(key)).Fail("is missing");
    return *member;
}

std::optional<JsonField> JsonField::Find(std::string_view key) const {
    const auto member = Object().find(key);
    if (member == _value->end()) return std::nullopt;
    // The pointer aims at the member but shares ownership of the document, so a field stays valid
    // after its parent is gone.
    return JsonField({_value, &*member}, _fileName, PathOf(key));
}

void JsonField::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const std::string& key : Keys()) {
        // The lookup cannot fail, since the key comes from the object itself; it gives the message
        // the path of the unknown member.
        if (std::ranges::find(keys, key) == keys.end()) (*this)[key].Fail("is not a known field");
    }
}

std::vector<std::string> JsonField::Keys() const {
    std::vector<std::string> keys;
    for (const auto& member : Object().items()) keys.push_back(member.key());
    return keys;
}

std::vector<JsonField> JsonField::Items() const {
    if (!_value->is_array()) Fail("must be a list");
    std::vector<JsonField> items;
    for (const json& item : *_value) {
        // The size before the push is the index of this item, so the paths run "list[0]",
        // "list[1]".
        items.push_back({{_value, &item}, _fileName, Format("{0}[{1}]", _path, items.size())});
    }
    return items;
}

std::vector<JsonField> JsonField::Items(std::size_t exactly) const {
    if (!_value->is_array() || _value->size() != exactly) Fail(Format("must be a list of {0}", exactly));
    return Items();
}

template <class T>
bool JsonField::Is() const {
    if constexpr (std::same_as<T, std::string>) {
        return _value->is_string();
    } else if constexpr (std::same_as<T, bool>) {
        return _value->is_boolean();
    } else {
        // For an int, 3.0 is refused because it is not stored as an integer, and 3000000000
        // because it is above 2147483647; without the range test the conversion could change the
        // number.
        return (std::integral<T> ? _value->is_number_integer() : _value->is_number()) &&
               std::abs(_value->get<double>()) <= std::numeric_limits<T>::max();
    }
}

template <class T>
T JsonField::As() const {
    if (Is<T>()) return _value->get<T>();
    if (std::same_as<T, std::string>) Fail("must be a text");
    if (std::same_as<T, bool>) Fail("must be true or false");
    Fail(std::integral<T> ? "must be a whole number" : "must be a number");
}

// The templates are defined only in this source file, so a type that is not instantiated here
// fails to link.
template bool JsonField::Is<std::string>() const;
template bool JsonField::Is<int>() const;
template bool JsonField::Is<float>() const;
template bool JsonField::Is<bool>() const;
template std::string JsonField::As() const;
template int JsonField::As() const;
template float JsonField::As() const;
template bool JsonField::As() const;

void JsonField::Fail(std::string_view problem) const {
    throw FatalError(Format("{0}: {1} {2}", _fileName, _path.empty() ? "the file" : _path, problem));
}

const json& JsonField::Object() const {
    if (!_value->is_object()) Fail("must be an object");
    return *_value;
}

std::string JsonField::PathOf(std::string_view key) const {
    // At the root the path is empty and only the key is used: "menu", and below it "menu.items".
    return Format(_path.empty() ? "{1}" : "{0}.{1}", _path, key);
}
