/*
 * Keeps an ordered list of keys and value texts in memory and mirrors it in one file. The
 * constructor fills the list from the file; after that, lookups touch only memory, and each write
 * serializes the whole list. A change goes into the list first and reaches the file through
 * SaveData, which can drop the write when saves are limited, or hand a failed one to
 * OnWriteFailed.
 */
#include "framework/save/save_system_json.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "framework/save/save_record.h"

namespace Ferrobin::Framework {
namespace {

using Entries = SaveSystemJson::Entries;

auto FindEntry(auto& entries, std::string_view key) {
    if (key.empty()) throw std::invalid_argument("Key cannot be null or empty!");
    return std::ranges::find(entries, key, &Entries::value_type::first);
}

// Gives nothing for an unreadable or malformed file but an empty list for an empty one, so that
// Load does not take the blank file it creates itself for damage.
std::optional<Entries> ReadEntries(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) return std::nullopt;
    if (text->empty()) return Entries();

    const std::optional<nlohmann::ordered_json> object = FromSaveText(*text);
    if (!object || !object->is_object()) return std::nullopt;
    Entries entries;
    for (const auto& member : object->items()) {
        // One member that is not a string rejects the whole file, so Load sets it aside instead of
        // losing that value at the next write.
        if (!member.value().is_string()) return std::nullopt;
        entries.emplace_back(member.key(), member.value().get<std::string>());
    }
    return entries;
}

std::string FileText(const Entries& entries) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [key, text] : entries) object[key] = text;
    return ToSaveText(object);
}

}  // namespace

SaveSystemJson::SaveSystemJson(const std::string& fileName, bool limited, float interval)
    : dataFile(Application::DataFolder() / fileName),
      limitSaveCalls(limited),
      limitSaveCallInterval(interval) {
    Load();
}

void SaveSystemJson::RemoveKey(std::string_view key, const Listener<>& savedToFileCallback, bool forced) {
    if (Erase(key)) SaveData(savedToFileCallback, forced);
}

void SaveSystemJson::RemoveKeys(const std::vector<std::string>& keys) {
    bool removed = false;
    // `|=` does not short-circuit, so the keys after the first match are erased too.
    for (const std::string& key : keys) removed |= Erase(key);
    if (removed) SaveData({}, true);
}

void SaveSystemJson::RemoveAllData() {
    _dictionary.clear();
    SaveData();
}

void SaveSystemJson::SaveData(const Listener<>& savedToFileCallback, bool forced) {
    // With an interval of 1 and the last write at 10.0, an unforced call at 10.6 returns without
    // running the callback, and one at 11.0 writes.
    if (limitSaveCalls && !forced && Time::HostNow() < lastSave + limitSaveCallInterval) return;
    if (!Files::Replace(dataFile, FileText(_dictionary))) return OnWriteFailed();
    savedToFileCallback();
    lastSave = Time::HostNow();
}

void SaveSystemJson::OnWriteFailed() {
    throw std::runtime_error("Could not write " + dataFile.string());
}

// The pointer leads into the vector, so adding or erasing an entry can leave it dangling.
const std::string* SaveSystemJson::FindText(std::string_view key) const {
    const auto entry = FindEntry(_dictionary, key);
    return entry == _dictionary.end() ? nullptr : &entry->second;
}

void SaveSystemJson::StoreText(std::string_view key, std::string text) {
    if (const auto entry = FindEntry(_dictionary, key); entry != _dictionary.end()) {
        entry->second = std::move(text);
    } else {
        _dictionary.emplace_back(key, std::move(text));
    }
}

void SaveSystemJson::Load() {
    std::error_code error;
    // Only a file known to be absent is created. Other status errors, such as denied access, go on
    // to ReadEntries, so an existing file is not overwritten with a blank one.
    if (std::filesystem::status(dataFile, error).type() == std::filesystem::file_type::not_found) {
        Files::Replace(dataFile, "");
    } else if (std::optional<Entries> entries = ReadEntries(dataFile)) {
        _dictionary = std::move(*entries);
    } else {
        Files::KeepAside(dataFile);
    }
}

bool SaveSystemJson::Erase(std::string_view key) {
    const auto entry = FindEntry(_dictionary, key);
    if (entry == _dictionary.end()) return false;
    _dictionary.erase(entry);
    return true;
}

void TolerantSaveSystem::OnWriteFailed() {
    Log::Error("The game was not saved; the change is kept in memory until a write succeeds");
}

}  // namespace Ferrobin::Framework
