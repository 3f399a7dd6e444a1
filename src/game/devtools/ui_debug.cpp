/*
 * Restores the saved HUD switches when the menu starts, and applies each change as it is made.
 * Restore and the toggles share the same handlers, which first save the value and then show or
 * hide the nodes. The value means "hide", so it is inverted on its way to SetActive.
 */
#include "game/devtools/ui_debug.h"

#include "engine/scene/find.h"
#include "engine/ui/toggle.h"
#include "game/hud/cheer_text_handler.h"
#include "game/hud/ui_progress_handler.h"

namespace {

constexpr const char* HideCutsKey = "DEBUG_HIDECUTS";
constexpr const char* HideLevelKey = "DEBUG_HIDELEVEL";
constexpr const char* HideRestartKey = "DEBUG_HIDERESTART";
constexpr const char* HideProgressionKey = "DEBUG_HIDEPROGRESSION";
constexpr const char* HideBlenderTextsKey = "DEBUG_HIDEBLENDERTEXTS";

// The search includes inactive nodes, because a node hidden earlier must be found again to be
// shown. The path has to exist, as the result is used unchecked.
void Hide(std::string_view path, bool hide) {
    FindNode(path, Include::Inactive)->SetActive(!hide);
}

}  // namespace

void UIDebug::OnStart() {
    // Comes first, since Restore and the handlers use _saveMan without a check.
    TryGetService(_saveMan);
    Restore(HideCutsKey, *hideCutsToggle, &UIDebug::OnHideCutsToggled);
    Restore(HideLevelKey, *hideLevelToggle, &UIDebug::OnLevelToggled);
    Restore(HideRestartKey, *hideRestartToggle, &UIDebug::OnHideRestart);
    Restore(HideProgressionKey, *hideProgressToggle, &UIDebug::OnProgressToggled);
    Restore(HideBlenderTextsKey, *hideBlenderTextsToggle, &UIDebug::OnHideBlenderTextsToggled);
}

// Calls the handler itself, so a saved choice takes effect whether or not SetOn reports a change.
// The handler writes the same value back, which alters nothing. A key that was never saved counts
// as false and shows the node.
void UIDebug::Restore(const char* key, Toggle& toggle, void (UIDebug::*handler)(bool)) {
    const bool hide = _saveMan->GetValue(key, false);
    toggle.SetOn(hide);
    (this->*handler)(hide);
}

void UIDebug::OnHideCutsToggled(bool hide) {
    _saveMan->SetValue(HideCutsKey, hide);
    Hide("GameCanvas/LeftSideTop", hide);
}

void UIDebug::OnLevelToggled(bool hide) {
    _saveMan->SetValue(HideLevelKey, hide);
    Hide("GameCanvas/Progression/CurrentLevel", hide);
}

void UIDebug::OnHideRestart(bool hide) {
    _saveMan->SetValue(HideRestartKey, hide);
    Hide("GameCanvas/RightSideTop/RestartButton", hide);
}

void UIDebug::OnProgressToggled(bool hide) {
    _saveMan->SetValue(HideProgressionKey, hide);
    Hide("GameCanvas/Progression/ProgressionMeter", hide);
    Hide("MainCanvas/ProgressionMeter_Blender", hide);
}

void UIDebug::OnHideBlenderTextsToggled(bool hide) {
    _saveMan->SetValue(HideBlenderTextsKey, hide);
    const Ref<Node> cheers = FindNode("CheerTextContainerBlender", Include::Inactive);
    // Without the container the choice is still saved, but neither the cheer handler nor the
    // progress handler is touched.
    if (!cheers) return;
    cheers->SetActive(!hide);
    cheers->Get<CheerTextHandler>()->CheerTextEnabled = !hide;
    Find<UIProgressHandler>()->EnableCheerTexts(!hide);
}

void UIDebug::OnHideSettingsToggled(bool hide) {
    Hide("GameCanvas/LeftSideBottom/SettingsButton/Shadow", hide);
}
