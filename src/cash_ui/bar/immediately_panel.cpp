/*
 * Reports a payment and then hands control back to where it came from. Show keeps the amount and
 * kind, OnEnable writes the texts, and the button and the countdown popup's close both end in
 * doClose. From there an envelope of the level end brings back its screen, and a wheel prize
 * resumes the wheel.
 */
#include "cash_ui/bar/immediately_panel.h"

#include "cash_ui/bar/choujiang_panel.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/adverts/yuans_ht_panel.h"
#include "services/analytics/tj.h"
#include "services/stores/carvella_save.h"

using enum RedType;

void ImmediatelyPanel::Show(const PopupArgs& args) {
    YuansHTPanel::SetYuans(true);
    // Amount and kind must be in place before the popup opens, because OnEnable and the closing
    // steps read them. A missing amount shows as 0.
    value = Argument<float>(args, 0).value_or(0);
    _Type = Argument<RedType>(args, 1).value_or(_Type);
    if (_Type == LEVEL || _Type == DOUBLE) TJ::inst().StageHongbaoGotShow();
    CountdownPopup::Show({});
}

void ImmediatelyPanel::Hide(bool state) {
    YuansHTPanel::SetYuans(false);
    UIAnimator::Hide(state);
}

void ImmediatelyPanel::OnCreate() {
    _ButImmediately->onClick.Add({this, &ImmediatelyPanel::doImmediately});
}

void ImmediatelyPanel::OnEnable() {
    // PayOut credits before it opens this popup, so the balance already contains the amount below.
    _Money->SetText(Format("{0:0.##}元", CarvellaSave::GetMoney()));
    _Double->SetText(Format("{0:0.##}元已存入", value));
    Init({this, &ImmediatelyPanel::doClose});
}

void ImmediatelyPanel::doImmediately() {
    if (_Type == LEVEL || _Type == DOUBLE) TJ::inst().StageHongbaoGotContinue();
    if (_Type == CHOUJIANG) TJ::inst().ChoujiangContinueBig();
    if (_Type == NEW) TJ::inst().NewHongbaoContinue();
    doClose();
}

void ImmediatelyPanel::doClose() {
    // Hiding comes first because it switches the native advert off; done last, it would undo the
    // switching on in ReturnToLevelEnd.
    Hide(false);
    Log::Info("_Type:{0}", static_cast<int>(_Type));
    ReturnToLevelEnd(_Type, *_LevelSucceed);
    if (_Type != CHOUJIANG) return;
    Log::Info("再次启动转盘");
    ChoujiangPanel::Resume();
}

void ReturnToLevelEnd(RedType kind, Node& levelSucceed) {
    if (kind != NEW && kind != LEVEL && kind != DOUBLE) return;
    // The screen's own flag has to be on before the check below, which then depends only on its
    // parents.
    levelSucceed.SetActive(true);
    // The floating envelope is of these kinds too, and in mid-level nothing would close the advert again.
    if (levelSucceed.IsActiveInHierarchy()) YuansHTPanel::SetYuans(true);
}
