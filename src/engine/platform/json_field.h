#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

/// A value in a hand-written JSON file. Whatever is not as the reader expects is a `FatalError` that names
/// the file and the field, and never quotes the value.
class JsonField {
public:
    static JsonField Parse(std::string_view text, std::string fileName);
    static JsonField LoadAsset(std::string_view name);

    /// A member that must be there.
    JsonField operator[](std::string_view key) const;
    std::optional<JsonField> Find(std::string_view key) const;
    /// Refuses any other member, which is most likely a misspelling.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    std::vector<std::string> Keys() const;

    std::vector<JsonField> Items() const;
    std::vector<JsonField> Items(std::size_t exactly) const;

    /// As `std::string`, `int`, `float` or `bool`.
    template <class T>
    bool Is() const;
    template <class T>
    T As() const;
    /// A member that may be left out.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const std::optional<JsonField> member = Find(key);
        return member ? member->As<T>() : fallback;
    }

    /// `problem` goes on from the field's name: "must be above 0".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    JsonField(std::shared_ptr<const nlohmann::json> value, std::string fileName, std::string path);

    const nlohmann::json& Object() const;
    std::string PathOf(std::string_view key) const;

    /// Shares the ownership of the whole document.
    std::shared_ptr<const nlohmann::json> _value;
    std::string _fileName;
    std::string _path;
};
