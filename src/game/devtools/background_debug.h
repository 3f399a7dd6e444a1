#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/framework_names.h"

class Toggle;

/// The debug menu's switches for the background. The saved ones take effect when the menu opens; all last
/// until the next level.
class BackgroundDebug : public Component {
public:
    Ref<Toggle> gradientToggle;
    Ref<Toggle> shadowsToggle;

    void EnableDisableGradient(bool enable);
    void OnToggleShadows(bool shadows);

    /// "rrggbb", with or without a number sign. A text that is no colour changes nothing.
    void ChangeColor(const std::string& hex);
    void OnChangeBlack() { ChangeColor("000000"); }
    void OnChangeWhite() { ChangeColor("ffffff"); }
    void OnChangePink() { ChangeColor("FF81A3"); }
    void OnChangeBlue() { ChangeColor("8191FF"); }

private:
    void OnStart() override;

    ISaveSystem* _saveMan = nullptr;
};
