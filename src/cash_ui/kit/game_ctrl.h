#pragma once

#include "engine/scene/component.h"

class KnifeUnlock;

namespace QMTOOL {

/// The kit's foothold in the gameplay scene: opens it when the scene starts, and clears it away when the
/// level does.
class GameCtrl : public Component {
public:
    Ref<KnifeUnlock> knifeUnlock;

    void OpenMainPanel();
    /// For the start-game button.
    void StartGame();

private:
    void OnStart() override;

    void OnLoggedIn();
    /// Asks for the withdrawal options until they come.
    Routine GetTiXianData();
    Routine CallBack();
    void IsOpenSkinPanel(int level);

    /// The options have come.
    bool callBack = false;
};

}  // namespace QMTOOL
