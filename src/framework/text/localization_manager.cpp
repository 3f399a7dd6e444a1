/*
 * Holds one table of texts and one font choice for the whole process, and looks texts up by
 * normalized key. Creating a manager runs SetSystemLocale, which sets the font and loads the
 * default file. Labels that ask for a text earlier than that get their key back.
 */
#include "framework/text/localization_manager.h"

#include <unordered_map>

#include "engine/core/log.h"
#include "engine/platform/assets.h"

namespace {

std::unordered_map<std::string, std::string> localizations;
bool useCustomFont = false;
Font customFont = Font::Rounded;
TextInk customMat;

// Lookups and loading both pass through here, so " Play_Title " in a file matches "play_title" in
// code. Only ASCII letters change, which leaves the bytes of other UTF-8 characters intact.
std::string NormalizedKey(std::string_view key) {
    std::string normalized(Trim(key));
    for (char& letter : normalized) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return normalized;
}

}  // namespace

std::string LocalizationManager::T(std::string_view key) {
    const std::string normalized = NormalizedKey(key);
    if (const auto entry = localizations.find(normalized); entry != localizations.end()) return entry->second;
    Log::Warning("localization text not found for key: {0}", normalized);
    return normalized;
}

bool LocalizationManager::UseCustomFont() {
    return useCustomFont;
}

Font LocalizationManager::CustomFont() {
    return customFont;
}

const TextInk& LocalizationManager::CustomMat() {
    return customMat;
}

void LocalizationManager::LoadLocalization(std::string_view filename) const {
    for (const std::string_view file : {filename, std::string_view(DefaultFile)}) {
        const std::string asset = Format("Localization/{0}.txt", file);
        if (Assets::Exists(asset)) return LoadTable(Assets::Read(asset));
    }
}

void LocalizationManager::SetSystemLocale() const {
    useCustomFont = true;
    customFont = ChineseFont;
    customMat = ChineseMat;
    Log::Info("当前语言：{0}", DefaultFile);
    LoadLocalization(DefaultFile);
}

void LocalizationManager::LoadTable(std::string_view lines) {
    localizations.clear();
    // Without the replacement, lines from a CRLF file would end in a stray "\r" and blank ones
    // would not count as empty.
    for (const std::string& line : Split(ReplaceAll(std::string(lines), "\r\n", "\n"), '\n')) {
        if (line.empty()) continue;
        const std::vector<std::string> pieces = Split(line, '=');
        // A line without "=" stores its key with an empty text, which T returns without a warning.
        localizations.try_emplace(NormalizedKey(pieces[0]), pieces.size() > 1 ? Trim(pieces[1]) : "");
    }
}
