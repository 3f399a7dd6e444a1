#pragma once

#include "engine/scene/node.h"
#include "game/level/zoning_data.h"

/// The level group that the game plays.
inline constexpr const char* PlayedLevelGroup = "0.7_NEW_FRUITS_ORDER_TWEAKED";

/// The feature switchboard: at its start it sets the switches of the scene's other components. Put it after
/// them in the scene.
class TessalineManager : public Component {
public:
    /// The consent button.
    Ref<Node> GDPRButton;

    // Not used.
    ZoningData ABTestZoningData;
    Ref<Node> ABTestContinueButtonWithText;
    Ref<Node> ABTestContinueButtonFullScreen;
    void OpenSettingsMenu() {}
    void OpenGDPR() {}

private:
    void OnCreate() override;
    void OnStart() override;

    void SetUpHud();

    Ref<Node> _cheerSlice;
    Ref<Node> _cheerBlender;
};
