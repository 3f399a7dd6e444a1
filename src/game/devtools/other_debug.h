#pragma once

#include <string>

#include "engine/scene/component.h"

/// The rest of the debug menu's buttons.
class OtherDebug : public Component {
public:
    void OpenLevelEditor();
    void CloseMenu();
    void UnlockKnives();
    void LockKnives();
    void ResetSaveData();

    // Without effect on the game.
    std::string ABTestCohort;
    void OnOpenABMenu() { _checkCohort = true; }
    void SetCohortText() {}

private:
    void OnFrame() override;

    bool _checkCohort = false;
    float _timer = 0;
};
