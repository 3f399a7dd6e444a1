#pragma once

#include <string>
#include <string_view>

#include "engine/platform/date_time.h"

/// The preference store, saved after every write.
class GameData {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    /// True only for a stored 1.
    static bool GetBool(std::string_view key, bool fallback = false);
    static void SetBool(std::string_view key, bool value);
    static float GetFloat(std::string_view key, float fallback = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);

    /// A record has `ToJson()` and a static `FromJson(text)` that gives an optional. Where nothing
    /// readable is stored, `data` becomes a new record.
    template <class Record>
    static Record& LoadData(std::string_view key, Record& data) {
        return data = Record::FromJson(GetString(key)).value_or(Record());
    }

    template <class Record>
    static void SaveData(std::string_view key, const Record& data) {
        SetString(key, data.ToJson());
    }

    // By the device's clock.
    static DateTime GetTimeToday();
    static DateTime GetTimeNow();
};
