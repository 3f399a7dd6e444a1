/*
 * Keeps the displayed amount in step with the saved balance. Enabling shows it at once, while the
 * GET_HONGBAO event counts up to it from the last known amount, held in currAmount. The back
 * button reports the click, then calls the listener set by the page.
 */
#include "cash_ui/bar/hongbao_top_amount.h"

#include "engine/core/format.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/adverts/event_manager.h"
#include "services/analytics/tj.h"
#include "services/stores/carvella_save.h"

namespace {

constexpr float CountSeconds = 0.8f;

// Half a second up and half down. It ends at the normal scale, so it can also be looped without a
// jump.
Tween Pulse(Node& node) {
    return Tweens::Sequence(node)
        .Append(Tweens::Scale(node, 1.2f, 0.5f))
        .Append(Tweens::Scale(node, 1.0f, 0.5f));
}

}  // namespace

bool HongbaoTopAmount::ShowHand() const {
    return hand->IsActive();
}

void HongbaoTopAmount::SetShowHand(bool shown) {
    hand->SetActive(shown);
}

void HongbaoTopAmount::setAmountValue(float yuan) {
    // Two decimals are kept even when zero: 12.5 becomes "12.50元".
    txtAmount->SetText(Format("{0:0.00}元", yuan));
}

void HongbaoTopAmount::animAmount() {
    Pulse(txtAmount->GetNode());
}

void HongbaoTopAmount::OnEnable() {
    currAmount = CarvellaSave::GetMoney();
    setAmountValue(currAmount);
}

void HongbaoTopAmount::OnStart() {
    SetShowHand(false);
    animBtnBack();
    btnBack->onClick.Set({this, &HongbaoTopAmount::onClickBtnBack});
    Zt::EventManager::eventManager.AddEventListener("GET_HONGBAO",
                                                    {this, &HongbaoTopAmount::eventGetHongbao});
}

void HongbaoTopAmount::OnDestroy() {
    // Must name the same object and method as in OnStart, or the event would still reach a
    // destroyed component.
    Zt::EventManager::eventManager.RemoveEventListener("GET_HONGBAO",
                                                       {this, &HongbaoTopAmount::eventGetHongbao});
}

void HongbaoTopAmount::animBtnBack() {
    Pulse(btnBack->GetNode()).SetLoops(Tween::Forever);
}

void HongbaoTopAmount::onClickBtnBack() {
    TJ::inst().WithdrawDepositBack();
    onClickBack();
}

void HongbaoTopAmount::eventGetHongbao(const std::any& /*payload*/) {
    const float balance = CarvellaSave::GetMoney();
    // Unscaled, like the count below, so both run while the game is paused.
    Pulse(txtAmount->GetNode()).SetUnscaled();
    Tweens::Value(currAmount, balance, CountSeconds, {this, &HongbaoTopAmount::setAmountValue}).SetUnscaled();
    // Set at once, not when the count ends. With events at 2.0 and then 2.3, the second count
    // starts from 2.0 even if the first is still running.
    currAmount = balance;
}
