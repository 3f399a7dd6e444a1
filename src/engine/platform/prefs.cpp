/*
 * Keeps typed values in a map in memory and mirrors them to a JSON file. Loading must come first,
 * because it sets the path; until then saving does nothing. Setters and deletion only mark the
 * store as changed, and a save writes the whole map at once. The shared state has no lock, so
 * calls must not overlap between threads.
 */
#include "engine/platform/prefs.h"

#include <cmath>
#include <map>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;
/// Single precision, so that 0.1 is written "0.1".
using Json =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

std::filesystem::path file;
Values values;
bool changed = false;

template <class T>
T Get(std::string_view key, T fallback) {
    const auto entry = values.find(key);
    // Both a missing key and a value of another type end as null here, and so as the fallback.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    const auto entry = values.find(key);
    // Setting an equal value again causes no write. The comparison covers the type too, so the int
    // 1 replaces the float 1.
    if (entry != values.end() && entry->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

std::optional<Value> ReadValue(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    // The type survives a round trip, because the library writes a whole float as "5.0" and not as
    // "5".
    if (json.is_number_float()) return json.get<float>();
    // The parser stores numbers without a sign as unsigned and negative ones as signed, so each is
    // tested in its own type. 3000000000 is refused rather than wrapped.
    const bool isInt = json.is_number_unsigned()
                           ? std::in_range<int>(json.get<std::uint64_t>())
                           : json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
    return isInt ? std::optional<Value>(json.get<int>()) : std::nullopt;
}

std::optional<Values> ReadValues(const std::optional<std::string>& text) {
    // With exceptions turned off, text that is not JSON gives a discarded value, which is not an
    // object either.
    const Json json = Json::parse(text.value_or(""), nullptr, false);
    if (!json.is_object()) return std::nullopt;
    Values stored;
    for (const auto& [key, member] : json.items()) {
        const std::optional<Value> value = ReadValue(member);
        // One member of an unfit type, such as a list or null, refuses the whole file, so that it
        // is kept aside instead of losing that member at the next save.
        if (!value) return std::nullopt;
        stored.emplace(key, *value);
    }
    return stored;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    // JSON has no infinity or NaN: the library would write null, and the next load would then
    // refuse the whole file.
    if (std::isfinite(value)) {
        Set(key, value);
    } else {
        Log::Error("The preference {0} cannot hold {1}", key, value);
    }
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) {
    return values.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    changed |= values.erase(std::string(key)) > 0;
}

void Prefs::Save() {
    if (!changed || file.empty()) return;
    Json json = Json::object();
    for (const auto& [key, value] : values) {
        std::visit([&member = json[key]](const auto& held) { member = held; }, value);
    }
    // The flag stays set when the write fails. Bytes that are not valid UTF-8 are replaced, where
    // the default handler would throw.
    changed = !Files::Replace(file, json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
}

void Prefs::Load(const std::filesystem::path& folder) {
    file = folder / "Preferences.json";
    values.clear();
    changed = false;

    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    if (std::optional<Values> stored = ReadValues(Files::Read(file))) {
        values = std::move(*stored);
    } else {
        Files::KeepAside(file);
        // Makes the next save write a new file over the damaged one even if no value is set.
        changed = true;
    }
}
