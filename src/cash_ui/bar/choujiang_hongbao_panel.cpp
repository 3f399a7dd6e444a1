/*
 * Offers an envelope whose amount was drawn by the caller. `Show` stores the arguments, `OnEnable`
 * sets up the countdown and headline from them, and the popup then ends through the advert in
 * `OpenPanel` or through `Close`. Either way `Hide` tells the listener what happened, by way of
 * `isOpened`.
 */
#include "cash_ui/bar/choujiang_hongbao_panel.h"

#include "cash_ui/bar/choujiang_panel.h"
#include "cash_ui/bar/earning.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/analytics/tj.h"

namespace {

// Relies on the enumerators from `CHOUJIANG0` to `CHOUJIANG2` being in a row: they give 0 to 2,
// and other kinds give none.
std::optional<int> MilestoneOf(RedType kind) {
    if (kind < RedType::CHOUJIANG0 || kind > RedType::CHOUJIANG2) return std::nullopt;
    return static_cast<int>(kind) - static_cast<int>(RedType::CHOUJIANG0);
}

}  // namespace

void ChoujiangHongbaoPanel::Show(const PopupArgs& args) {
    ActionState = false;
    Type = Argument<RedType>(args, 0).value_or(Type);
    // A missing amount becomes 0, whereas a missing kind or maximum keeps the value of the
    // previous showing.
    value = Argument<float>(args, 1).value_or(0);
    maxValue = Argument<float>(args, 2).value_or(maxValue);
    CountdownPopup::Show({});
}

void ChoujiangHongbaoPanel::Hide(bool state) {
    // The listener is emptied before it is called, so hiding again does not tell it twice.
    if (ActionState) std::exchange(onCloseAction, nullptr)(isOpened);
    UIAnimator::Hide(state);
}

void ChoujiangHongbaoPanel::OnCreate() {
    OpenBut->onClick.Add({this, &ChoujiangHongbaoPanel::OpenPanel});
}

void ChoujiangHongbaoPanel::OnEnable() {
    isOpened = false;
    Init({this, &ChoujiangHongbaoPanel::Close});
    Log::Info("随机到金额{0}", value);
    _HeadLine->SetText(Format("最高{0:0.##}元", maxValue));
}

void ChoujiangHongbaoPanel::OpenPanel() {
    if (Type == RedType::CHOUJIANG) TJ::inst().ChoujiangOpenBig();
    if (const std::optional<int> milestone = MilestoneOf(Type)) TJ::inst().ChoujiangJiangliOpen(*milestone);
    WatchAdvert("extra_tkvo", this, [this] {
        // Must precede the payout, because the credited popup calls `Hide`, which passes this flag
        // on.
        isOpened = true;
        GetNode().SetActive(false);
        PayOut(SaveName::CHOUJIANG, value, RedType::CHOUJIANG);
        // The credited popup calls `Hide` as it opens, but is refused at the cash limit.
        if (IsCashSpent()) Hide(true);
    });
}

void ChoujiangHongbaoPanel::Close() {
    if (Type == RedType::CHOUJIANG) {
        ChoujiangPanel::Resume();
        TJ::inst().ChoujiangCloseBig();
    }
    if (const std::optional<int> milestone = MilestoneOf(Type)) TJ::inst().ChoujiangJiangliClose(*milestone);
    ActionState = true;
    Hide(false);
}
