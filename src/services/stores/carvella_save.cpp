/*
 * Stores the cash bar's values under fixed keys and keeps the balance in step with the yuan
 * totals. `KeyOf` turns a `SaveName` into its key by position. A float passed to `Add` is written
 * through `Prefs` directly, so that a total and the balance can share one save. Such a credit also
 * plays the coin effect and, at the limit, hides the cash bar.
 */
#include "services/stores/carvella_save.h"

#include <algorithm>
#include <array>

#include "engine/platform/prefs.h"
#include "services/port.h"
#include "services/stores/amounts.h"
#include "services/stores/game_data.h"

namespace {

constexpr std::string_view BalanceKey = "getmoney";
constexpr std::string_view VideoCountKey = "T_LevelGold_NUM_TEXT";

/// In the order of `SaveName`.
constexpr std::array Keys{
    "NEWPEOPLEPANEL", "ENDLEVEL",       "DAY",        "TIME",         "DAYSUCCEED",      "SIGNINMONEY",
    "ONLINENUM",      "ONLINEMONEY",    "ONLINETIME", "ONLINEDAY",    "FLOTAGEMONEY",    "WITHDTAW",
    "CHOUJIANG",      "LOCKPHONEMONEY", "TIMELIMIT",  "TIMELIMITNUM", "TIMELIMITTIME",   "TIMELIMIDAY",
    "WITHDRAWDAY",    "REDSIGNIN",      "USERINFO",   "REDEEMCODE",   "REDEEMCODEMONEY", "TIPTIXIAN",
    "VIDEOTRUE"};
// A missing or extra key stops the build. Two swapped keys do not, and would exchange the stored
// values of their names.
static_assert(Keys.size() == SaveNameCount);

bool HoldsYuan(SaveName name) {
    using enum SaveName;
    // A float added to a name outside this list changes only its own total and leaves the balance
    // alone.
    constexpr std::array Totals{NEWPEOPLEPANEL, ENDLEVEL,       SIGNINMONEY, ONLINEMONEY,    FLOTAGEMONEY,
                                CHOUJIANG,      LOCKPHONEMONEY, TIMELIMIT,   REDEEMCODEMONEY};
    return std::ranges::find(Totals, name) != Totals.end();
}

float AddFloat(SaveName name, float more) {
    const std::string_view key = KeyOf(name);
    // Not saved yet: `SetMoney` does that for yuan, and the other branch calls `Prefs::Save`
    // itself.
    Prefs::SetFloat(key, Prefs::GetFloat(key) + more);
    if (HoldsYuan(name)) {
        // The total and the balance reach the disk in one write, before anything on screen can go wrong.
        CarvellaSave::SetMoney(CarvellaSave::GetMoney() + more);
        ServicesPort::Get().PlayCoinEffect();
        // A credit of 2 on a balance of 96.5 gives 98.5, which is past the limit of 98 and hides
        // the bar.
        if (CarvellaSave::GetMoney() >= CashLimit) ServicesPort::Get().HideCashBar();
    } else {
        Prefs::Save();
    }
    return Prefs::GetFloat(key);
}

}  // namespace

std::string_view KeyOf(SaveName name) {
    // `at` throws for a value outside the enum instead of reading past the table.
    return Keys.at(static_cast<std::size_t>(name));
}

void CarvellaSave::Save(SaveName name, const Value& value) {
    // The variant holds one type at a time, so one of these three writes happens.
    if (const auto* whole = std::get_if<int>(&value)) GameData::SetInt(KeyOf(name), *whole);
    if (const auto* number = std::get_if<float>(&value)) GameData::SetFloat(KeyOf(name), *number);
    if (const auto* text = std::get_if<std::string>(&value)) GameData::SetString(KeyOf(name), *text);
}

void CarvellaSave::Delete(SaveName name) {
    Prefs::DeleteKey(KeyOf(name));
    Prefs::Save();
}

int CarvellaSave::GetInt(SaveName name, int fallback) {
    return GameData::GetInt(KeyOf(name), fallback);
}

float CarvellaSave::GetFloat(SaveName name) {
    // `AddFloat` stores its sums unrounded, so the small errors of float addition are removed here
    // on reading.
    return RoundToFen(GameData::GetFloat(KeyOf(name)));
}

std::string CarvellaSave::GetString(SaveName name, std::string_view fallback) {
    return GameData::GetString(KeyOf(name), fallback);
}

std::optional<CarvellaSave::Value> CarvellaSave::Add(SaveName name, const Value& value) {
    if (const auto* number = std::get_if<float>(&value)) return AddFloat(name, *number);
    if (const auto* whole = std::get_if<int>(&value)) {
        const int sum = SaturatingAdd(GetInt(name), *whole);
        GameData::SetInt(KeyOf(name), sum);
        return sum;
    }
    Prefs::Save();
    return std::nullopt;
}

float CarvellaSave::GetMoney() {
    // Reading also refreshes the `getmoney` copy.
    return getmoney = GameData::GetFloat(BalanceKey);
}

void CarvellaSave::SetMoney(float yuan) {
    // The copy keeps the unrounded figure until the next `GetMoney` replaces it with the stored
    // one.
    getmoney = yuan;
    GameData::SetFloat(BalanceKey, RoundToFen(yuan));
}

int CarvellaSave::LevelGoldNumText() {
    return levelgoldnumtext = GameData::GetInt(VideoCountKey);
}

void CarvellaSave::SetLevelGoldNumText(int count) {
    // `levelgoldnumtext` follows only at the next `LevelGoldNumText`.
    GameData::SetInt(VideoCountKey, count);
}
