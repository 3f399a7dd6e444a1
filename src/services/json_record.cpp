/*
 * Wraps nlohmann's JSON so that damage in a text surfaces as `JsonError`. The readers look a key
 * up through `Field`, which tells an absent value from one of the wrong type, and write the target
 * only after the checks. Nested records share ownership of the parsed root, so they may outlive
 * the record they came from.
 */
#include "services/json_record.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/format.h"

namespace {

using Json = nlohmann::json;
using TypeTest = bool (Json::*)() const noexcept;

void Require(bool sound, const char* key) {
    if (!sound) throw JsonError(Format("the field \"{0}\" holds the wrong kind of value", key));
}

const Json* Field(const Json& object, const char* key, TypeTest hasType) {
    const auto field = object.find(key);
    // Null is tested before the type, or it would be rejected as the wrong kind of value.
    if (field == object.end() || field->is_null()) return nullptr;
    Require(((*field).*hasType)(), key);
    return &*field;
}

template <class Number>
Number InRange(const Json& field, const char* key) {
    // A double holds each 32-bit int exactly, so the limits compare correctly: 2147483647 passes
    // and 3000000000 throws instead of wrapping.
    const double value = field.get<double>();
    // `lowest` and not `min`, which for a float is the smallest positive normal value.
    Require(value >= std::numeric_limits<Number>::lowest() && value <= std::numeric_limits<Number>::max(),
            key);
    return static_cast<Number>(value);
}

}  // namespace

// With exceptions off, a malformed text parses to a discarded value. That is not an object either,
// so one check covers both cases.
JsonRecord::JsonRecord(std::string_view text)
    : _object(std::make_shared<const Json>(Json::parse(text, nullptr, /*allow_exceptions=*/false))) {
    if (!_object->is_object()) throw JsonError("the text is not a JSON object");
}

// The aliasing constructor points at the child but keeps the whole root alive, without copying any
// JSON.
JsonRecord::JsonRecord(const JsonRecord& parent, const Json& child) : _object(parent._object, &child) {}

void JsonRecord::Read(const char* key, int& target) const {
    // Tests how the number is written: 1 is accepted, 1.0 is not.
    if (const Json* field = Field(*_object, key, &Json::is_number_integer))
        target = InRange<int>(*field, key);
}

void JsonRecord::Read(const char* key, float& target) const {
    if (const Json* field = Field(*_object, key, &Json::is_number)) target = InRange<float>(*field, key);
}

void JsonRecord::Read(const char* key, bool& target) const {
    if (const Json* field = Field(*_object, key, &Json::is_boolean)) field->get_to(target);
}

void JsonRecord::Read(const char* key, std::string& target) const {
    if (const Json* field = Field(*_object, key, &Json::is_string)) field->get_to(target);
}

void JsonRecord::Read(const char* key, std::vector<bool>& target) const {
    const Json* field = Field(*_object, key, &Json::is_array);
    if (!field) return;
    // Checked before the copy: nlohmann's own type error is not a `JsonError`, so `TryReadJson`
    // would let it through.
    for (const Json& item : *field) Require(item.is_boolean(), key);
    field->get_to(target);
}

std::optional<JsonRecord> JsonRecord::Object(const char* key) const {
    const Json* field = Field(*_object, key, &Json::is_object);
    return field ? std::optional(JsonRecord(*this, *field)) : std::nullopt;
}

std::vector<JsonRecord> JsonRecord::Objects(const char* key) const {
    const Json* field = Field(*_object, key, &Json::is_array);
    if (!field) return {};
    std::vector<JsonRecord> records;
    for (const Json& item : *field) {
        // One item that is not an object, null included, fails the whole list.
        Require(item.is_object(), key);
        records.push_back(JsonRecord(*this, item));
    }
    return records;
}

std::string JsonText(const nlohmann::ordered_json& json) {
    // An indent of -1 gives a single line, and `false` leaves non-ASCII text unescaped. Without
    // `replace`, `dump` would throw on invalid UTF-8.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
