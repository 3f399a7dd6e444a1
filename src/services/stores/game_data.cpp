/*
 * Wraps the preference store so that each setter also saves, and gives the current day and time
 * from `Clock`. Code that writes through `Prefs` directly has to call `Save` itself.
 */
#include "services/stores/game_data.h"

#include "engine/platform/clock.h"
#include "engine/platform/prefs.h"

int GameData::GetInt(std::string_view key, int fallback) {
    return Prefs::GetInt(key, fallback);
}

void GameData::SetInt(std::string_view key, int value) {
    Prefs::SetInt(key, value);
    Prefs::Save();
}

bool GameData::GetBool(std::string_view key, bool fallback) {
    // Flags are stored as whole numbers, 1 for true; another stored number, such as 2, reads as
    // false.
    return GetInt(key, fallback ? 1 : 0) == 1;
}

void GameData::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

float GameData::GetFloat(std::string_view key, float fallback) {
    return Prefs::GetFloat(key, fallback);
}

void GameData::SetFloat(std::string_view key, float value) {
    // Changes the value first, since the save below has to include it.
    Prefs::SetFloat(key, value);
    Prefs::Save();
}

std::string GameData::GetString(std::string_view key, std::string_view fallback) {
    return Prefs::GetString(key, fallback);
}

void GameData::SetString(std::string_view key, std::string_view value) {
    Prefs::SetString(key, value);
    Prefs::Save();
}

DateTime GameData::GetTimeToday() {
    return Clock::Today();
}

DateTime GameData::GetTimeNow() {
    return Clock::Now();
}
