#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

/// Its message names the field at fault and never quotes a value, so it is safe to log.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON object from a peer or a stored value, where damage is to be survived (the game's own files go
/// through `JsonField`). A field that is missing or null leaves its target as it was; one of another type,
/// or out of its target's range, throws `JsonError`.
class JsonRecord {
public:
    /// Throws unless the text is a JSON object.
    explicit JsonRecord(std::string_view text);

    void Read(const char* key, int& target) const;
    void Read(const char* key, float& target) const;
    void Read(const char* key, bool& target) const;
    void Read(const char* key, std::string& target) const;
    void Read(const char* key, std::vector<bool>& target) const;

    std::optional<JsonRecord> Object(const char* key) const;

    /// What `read` makes of each object of an array.
    template <class Reader>
    auto List(const char* key, Reader read) const {
        std::vector<decltype(read(*this))> list;
        for (const JsonRecord& record : Objects(key)) list.push_back(read(record));
        return list;
    }

private:
    JsonRecord(const JsonRecord& parent, const nlohmann::json& child);

    std::vector<JsonRecord> Objects(const char* key) const;

    std::shared_ptr<const nlohmann::json> _object;
};

/// What `read` makes of the text, or nothing when the text is damaged.
template <class Reader>
auto TryReadJson(std::string_view text, Reader read) -> std::optional<decltype(read(JsonRecord(text)))> {
    try {
        return read(JsonRecord(text));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// The compact text of a JSON value. Bytes that are not UTF-8 are replaced.
std::string JsonText(const nlohmann::ordered_json& json);
