#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The preference store: integers, floats and texts by key, kept in "Preferences.json" in the data folder.
/// A key that is missing or holds another type reads as the fallback.
namespace Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
/// A value that is not finite is refused, with a line in the log.
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

/// Writes the file if anything has changed; so do pausing and quitting. After a failure, which is logged,
/// the values stay in memory and the next save tries again.
void Save();

/// For the engine's start. A damaged file is kept aside and the store starts empty.
void Load(const std::filesystem::path& folder);

}  // namespace Prefs
