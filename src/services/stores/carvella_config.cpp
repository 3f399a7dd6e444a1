/*
 * Loads the dividend table from a JSON asset and serves its rows by day and its names by id.
 * `OnStart` reads the asset into `_DataConfig` and rebuilds both lookup maps from it. The maps and
 * the name of the loaded asset belong to the file and not to a component, so all instances share
 * them. Before the first load the getters return null and the counts are 0.
 */
#include "services/stores/carvella_config.h"

#include <map>

#include "engine/core/format.h"
#include "engine/platform/json_field.h"

namespace {

std::string loadedAsset;
std::map<int, FenhongsData> fenhongs;
std::map<int, NamesData> names;

FenhongsData ReadDay(const JsonField& field) {
    return {.day = field["day"].As<int>(),
            .avg = field["avg"].As<float>(),
            .adEarningYesterday = field["adEarningYesterday"].As<float>(),
            .adEarningHistory = field["adEarningHistory"].As<float>(),
            .fenhongYesterday = field["fenhongYesterday"].As<float>(),
            .fenhongTotal = field["fenhongTotal"].As<int>(),
            .fenhongToday = field["fenhongToday"].As<int>(),
            .fenhongWill = field["fenhongWill"].As<int>(),
            .mingdan = field["mingdan"].As<std::string>()};
}

DataConfig ReadConfig(const JsonField& root) {
    DataConfig config;
    for (const JsonField& day : root["fenhongs"].Items()) config.fenhongs.push_back(ReadDay(day));
    for (const JsonField& name : root["names"].Items()) {
        config.names.push_back({name["id"].As<int>(), name["name"].As<std::string>()});
    }
    return config;
}

template <class Record>
const Record* Lookup(const std::map<int, Record>& table, int key) {
    const auto entry = table.find(key);
    return entry == table.end() ? nullptr : &entry->second;
}

}  // namespace

std::vector<std::string> FenhongsData::GetMingDan() const {
    // The ids stay text: "3,17" gives "3" and "17".
    return Split(mingdan, ',');
}

const FenhongsData* CarvellaConfig::GetFenhongs(int day) {
    return Lookup(fenhongs, day);
}

const NamesData* CarvellaConfig::GetNames(int id) {
    return Lookup(names, id);
}

int CarvellaConfig::FENHONGS_COUNT() {
    // Counts distinct days, so this can be less than the number of rows in `_DataConfig`.
    return static_cast<int>(fenhongs.size());
}

int CarvellaConfig::NAMES_COUNT() {
    return static_cast<int>(names.size());
}

void CarvellaConfig::OnCreate() {
    Inst = this;
}

void CarvellaConfig::OnStart() {
    // The scene reloads at every level, and its table does not change.
    if (loadedAsset == _TextAsset) return;
    // Reached again only when a component names another asset, whose rows then replace the old
    // ones entirely.
    _DataConfig = ReadConfig(JsonField::LoadAsset(_TextAsset));
    fenhongs.clear();
    // `emplace` keeps the first row when a day occurs twice; the names below follow the same rule.
    for (const FenhongsData& day : _DataConfig.fenhongs) fenhongs.emplace(day.day, day);
    names.clear();
    for (const NamesData& name : _DataConfig.names) names.emplace(name.id, name);
    // Set last, so that if a step above throws, the next start loads again.
    loadedAsset = _TextAsset;
}
