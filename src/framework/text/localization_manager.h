#pragma once

#include <string>
#include <string_view>

#include "engine/render/text_layout.h"
#include "engine/scene/component.h"

/// The player's texts by key. Creating one chooses the font and loads the process-wide table from
/// "assets/Localization/<file>.txt", whose lines read `key=text`; the first line with a key wins.
class LocalizationManager : public Component {
public:
    std::string DefaultFile = "en";
    /// What localized labels are set in. Of the ink, they take the outline.
    Font ChineseFont = Font::Rounded;
    TextInk ChineseMat;

    // Not read.
    std::string EditorDebugOverride;
    Font RussianFont{}, JapaneseFont{}, KoreanFont{};
    TextInk RussianMat, JapaneseMat, KoreanMat;

    /// The key is trimmed and lower-cased. A missing one logs a warning and is itself the result.
    static std::string T(std::string_view key);

    /// True once a manager has been created.
    static bool UseCustomFont();
    static Font CustomFont();
    static const TextInk& CustomMat();

    /// Replaces the table with the file's, or else with `DefaultFile`'s; without either it stays.
    void LoadLocalization(std::string_view filename) const;
    void SetSystemLocale() const;

    /// Replaces the table with the lines of a localization file.
    static void LoadTable(std::string_view lines);

private:
    void OnCreate() override { SetSystemLocale(); }
};
