/*
 * Starts a 15-second drift at each enabling and hides the node on arrival; a click asks for an
 * advert, whose callback opens the reward popup and hides the node early.
 */
#include "cash_ui/bar/but_flotage.h"

#include "cash_ui/bar/earning.h"
#include "cash_ui/bar/ui_manager.h"
#include "engine/core/log.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/button.h"

namespace {

constexpr float DriftSeconds = 15;

}  // namespace

void ButFlotage::OnCreate() {
    GetNode().Get<Button>()->onClick.Add({this, &ButFlotage::OnClick});
}

void ButFlotage::OnEnable() {
    const auto arrive = [this] {
        Log::Info("到达时间");
        GetNode().SetActive(false);
    };
    // Ends the drift of an earlier showing, which could otherwise hide the node before the new one
    // arrives.
    Tweens::KillAllOf(GetNode());
    Tweens::LocalMove(GetNode(), Axis::X, EndX, DriftSeconds).OnComplete({this, arrive});
}

void ButFlotage::OnClick() {
    WatchAdvert("qhb", this, [this] {
        UIManager::inst()->Show("NewPeoplePanel", {RedType::FLOTAGEDOUBLE});
        GetNode().SetActive(false);
    });
}
