#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "framework/save/save_format.h"

namespace Ferrobin {

/// The persistent store of typed values by key; `SaveFormat` says which types. Every change is written
/// before the call returns. An empty key throws `std::invalid_argument`. Main thread only.
class ISaveSystem {
public:
    virtual ~ISaveSystem() = default;

    /// The default also stands in for a stored value that is not a `T`.
    template <class T>
    T GetValue(std::string_view key, T defaultValue = T()) const {
        const std::string* text = FindText(key);
        return text ? SaveFormat<T>::Read(*text).value_or(std::move(defaultValue)) : defaultValue;
    }

    bool HasKey(std::string_view key) const { return FindText(key) != nullptr; }

    template <class T>
    void SetValue(std::string_view key, const T& value, const Listener<>& savedToFileCallback = {},
                  bool forced = false) {
        StoreText(key, SaveFormat<T>::Write(value));
        SaveData(savedToFileCallback, forced);
    }

    /// An absent key writes nothing and does not call back.
    virtual void RemoveKey(std::string_view key, const Listener<>& savedToFileCallback = {},
                           bool forced = false) = 0;
    virtual void RemoveKeys(const std::vector<std::string>& keys) = 0;
    virtual void RemoveAllData() = 0;

    /// Whether the list under `key` holds `search`.
    template <class T>
    bool ValueContains(std::string_view key, const T& search) const {
        const auto items = GetValue<std::vector<T>>(key);
        return std::ranges::find(items, search) != items.end();
    }

    /// Writes the whole store, then calls back. `forced` overrides a store's limit on how often it writes.
    virtual void SaveData(const Listener<>& savedToFileCallback = {}, bool forced = false) = 0;

private:
    /// Null when the key is absent.
    virtual const std::string* FindText(std::string_view key) const = 0;
    virtual void StoreText(std::string_view key, std::string text) = 0;
};

}  // namespace Ferrobin
