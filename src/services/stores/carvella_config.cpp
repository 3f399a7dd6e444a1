#include "services/stores/carvella_config.h"

#include <map>

#include "engine/core/format.h"
#include "engine/platform/assets.h"
#include "services/json_record.h"

namespace {

std::string loadedAsset;
std::map<int, FenhongsData> fenhongs;
std::map<int, NamesData> names;

FenhongsData ReadDay(const JsonRecord& record) {
    FenhongsData data;
    record.Read("day", data.day);
    record.Read("avg", data.avg);
    record.Read("adEarningYesterday", data.adEarningYesterday);
    record.Read("adEarningHistory", data.adEarningHistory);
    record.Read("fenhongYesterday", data.fenhongYesterday);
    record.Read("fenhongTotal", data.fenhongTotal);
    record.Read("fenhongToday", data.fenhongToday);
    record.Read("fenhongWill", data.fenhongWill);
    record.Read("mingdan", data.mingdan);
    return data;
}

NamesData ReadName(const JsonRecord& record) {
    NamesData data;
    record.Read("id", data.id);
    record.Read("name", data.name);
    return data;
}

template <class Record>
const Record* Lookup(const std::map<int, Record>& table, int key) {
    const auto entry = table.find(key);
    return entry == table.end() ? nullptr : &entry->second;
}

}  // namespace

std::vector<std::string> FenhongsData::GetMingDan() const {
    return Split(mingdan, ',');
}

const FenhongsData* CarvellaConfig::GetFenhongs(int day) {
    return Lookup(fenhongs, day);
}

const NamesData* CarvellaConfig::GetNames(int id) {
    return Lookup(names, id);
}

int CarvellaConfig::FENHONGS_COUNT() {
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
    const JsonRecord root(Assets::Read(_TextAsset));
    const DataConfig config{root.List("fenhongs", ReadDay), root.List("names", ReadName)};
    fenhongs.clear();
    for (const FenhongsData& day : config.fenhongs) fenhongs.emplace(day.day, day);
    names.clear();
    for (const NamesData& name : config.names) names.emplace(name.id, name);
    loadedAsset = _TextAsset;
}
