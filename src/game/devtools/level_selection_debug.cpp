/*
 * Jumps to a chosen level or bonus level from the debug menu, and adds coins. Each text field and
 * its slider follow one another, with _followingText breaking the circle while the text leads. A
 * jump stores a bonus flag and a number counted from 0, then loads the gameplay scene.
 */
#include "game/devtools/level_selection_debug.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "game/knives/currency_handler.h"
#include "game/level/bonus_level_handler.h"
#include "game/scene_names.h"

namespace {

constexpr int AddedCoins = 1000;

// "7" gives 7, while "0" gives nothing. An empty optional compares as less than 1, so unreadable
// text ends in the same branch.
std::optional<int> LevelNumberIn(const InputField& field) {
    const std::optional<int> number = ParseInt(field.Text());
    return number >= 1 ? number : std::nullopt;
}

}  // namespace

void LevelSelectionDebug::OnStart() {
    TryGetService(_saveMan);
    // The store counts from 0: a saved 4 shows as 5, and no saved level shows as 1. Adding a long
    // long keeps the largest int from overflowing.
    const std::string level = ToText(_saveMan->GetValue(lastLoadedLevelKey, 0) + 1LL);
    levelField->SetText(level);
    OnLevelTextChanged(level);
}

void LevelSelectionDebug::OnLevelTextChanged(const std::string& text) {
    MoveSlider(*levelSlider, text);
}

void LevelSelectionDebug::OnLevelSliderChanged(float value) {
    WriteField(*levelField, value);
}

void LevelSelectionDebug::OnChangeLevelPressed() {
    const std::optional<int> number = LevelNumberIn(*levelField);
    if (!number) return;
    Log::Info("Change level to {0}", *number);
    // Both kinds of jump write this flag, so an earlier bonus jump does not carry over into this
    // one.
    _saveMan->SetValue(PlayBonusLevelKey, false);
    _saveMan->SetValue(lastLoadedLevelKey, *number - 1);
    Scenes::Load(GameplaySceneIndex);
}

void LevelSelectionDebug::OnBonusLevelTextChanged(const std::string& text) {
    MoveSlider(*bonusLevelSlider, text);
}

void LevelSelectionDebug::OnBonusLevelSliderChanged(float value) {
    WriteField(*bonusLevelField, value);
}

void LevelSelectionDebug::OnBonusChangeLevelPressed() {
    const std::optional<int> number = LevelNumberIn(*bonusLevelField);
    if (!number) return;
    Log::Info("Change to bonus level {0}", *number);
    _saveMan->SetValue(PlayBonusLevelKey, true);
    _saveMan->SetValue(BonusLevelKey, *number - 1);
    Scenes::Load(GameplaySceneIndex);
}

void LevelSelectionDebug::AddMoney() {
    Find<CurrencyHandler>()->AddCu(AddedCoins);
}

void LevelSelectionDebug::MoveSlider(Slider& slider, const std::string& text) {
    const std::optional<int> number = ParseInt(text);
    if (!number) return;
    // The flag is up only during SetValue, so the guard in WriteField relies on the slider's
    // change handler running inside that call.
    _followingText = true;
    slider.SetValue(static_cast<float>(*number));
    _followingText = false;
}

void LevelSelectionDebug::WriteField(InputField& field, float value) const {
    if (!_followingText) field.SetText(ToText(value));
}
