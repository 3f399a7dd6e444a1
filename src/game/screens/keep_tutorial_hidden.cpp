/*
 * Keeps one first-play hint alive across scene changes and hides it at a touch.
 */
#include "game/screens/keep_tutorial_hidden.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "game/port.h"
#include "services/analytics/hongbao_qun_tj.h"
#include "services/chat/hongbao_config_data.h"

void KeepTutorialHidden::OnCreate() {
    HongBaoQunTJ::setGuide("fst_play4_show");
    // The exchange sets the flag and returns its old value: false keeps this node, true means an
    // earlier one exists.
    if (std::exchange(created, true)) {
        GetNode().Destroy();
    } else {
        GetNode().KeepAcrossScenes();
    }
}

void KeepTutorialHidden::OnFrame() {
    if (!Input::PointerPressed()) return;
    if (IsKitInUse() && HongBaoConfigData::MainGroupType != GROUP::LEVEL) return;
    HongBaoQunTJ::setGuide("fst_play4_close");
    GetNode().SetActive(false);
}
