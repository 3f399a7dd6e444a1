#pragma once

#include "engine/scene/component.h"
#include "game/framework_names.h"

class Toggle;

/// The debug menu's switches that hide parts of the HUD for recordings. The saved ones take effect when the
/// menu opens; all last until the next level.
class UIDebug : public Component {
public:
    Ref<Toggle> hideCutsToggle;
    Ref<Toggle> hideLevelToggle;
    Ref<Toggle> hideRestartToggle;
    Ref<Toggle> hideProgressToggle;
    Ref<Toggle> hideBlenderTextsToggle;

    void OnHideCutsToggled(bool hide);
    void OnLevelToggled(bool hide);
    void OnHideRestart(bool hide);
    void OnProgressToggled(bool hide);
    void OnHideBlenderTextsToggled(bool hide);
    /// Not saved. The button can still be pressed.
    void OnHideSettingsToggled(bool hide);

private:
    void OnStart() override;

    void Restore(const char* key, Toggle& toggle, void (UIDebug::*handler)(bool));

    ISaveSystem* _saveMan = nullptr;
};
