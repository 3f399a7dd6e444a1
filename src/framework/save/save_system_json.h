#pragma once

#include <filesystem>
#include <utility>

#include "framework/save/save_system.h"

namespace Ferrobin::Framework {

/// The store as one file in the data folder: a JSON object whose members are strings that hold each
/// value's own JSON text. The file is read once and replaced whole, atomically, at every change.
///
/// A file that cannot be read is kept as "<name>.damaged" and the store starts empty. A write that fails
/// throws, with the change in memory and the old file whole.
class SaveSystemJson : public ISaveSystem {
public:
    /// Keys and value texts, in the order in which the keys first appeared.
    using Entries = std::vector<std::pair<std::string, std::string>>;

    /// With `limited`, an unforced write less than the interval, in real seconds, after the last is
    /// dropped: its change waits in memory for the next.
    explicit SaveSystemJson(const std::string& fileName = "SaveData", bool limited = false,
                            float interval = 1);

    const Entries& Dictionary() const { return _dictionary; }

    void RemoveKey(std::string_view key, const Listener<>& savedToFileCallback = {},
                   bool forced = false) override;
    void RemoveKeys(const std::vector<std::string>& keys) override;
    void RemoveAllData() override;
    void SaveData(const Listener<>& savedToFileCallback = {}, bool forced = false) override;

private:
    virtual void OnWriteFailed();

    const std::string* FindText(std::string_view key) const override;
    void StoreText(std::string_view key, std::string text) override;

    void Load();
    bool Erase(std::string_view key);

    std::filesystem::path dataFile;
    bool limitSaveCalls;
    float limitSaveCallInterval;
    double lastSave = 0;
    Entries _dictionary;
};

/// A store that the game can play on with a full disk: a failed write is logged, and its change reaches
/// the file with the next write that succeeds.
class TolerantSaveSystem : public SaveSystemJson {
public:
    using SaveSystemJson::SaveSystemJson;

private:
    void OnWriteFailed() override;
};

}  // namespace Ferrobin::Framework
