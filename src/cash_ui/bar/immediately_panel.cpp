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
    _value = Argument<float>(args, 0).value_or(0);
    _type = Argument<RedType>(args, 1).value_or(_type);
    if (_type == LEVEL || _type == DOUBLE) TJ::inst().StageHongbaoGotShow();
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
    _Money->SetText(Format("{0:0.##}元", CarvellaSave::GetMoney()));
    _Double->SetText(Format("{0:0.##}元已存入", _value));
    Init({this, &ImmediatelyPanel::doClose});
}

void ImmediatelyPanel::doImmediately() {
    if (_type == LEVEL || _type == DOUBLE) TJ::inst().StageHongbaoGotContinue();
    if (_type == CHOUJIANG) TJ::inst().ChoujiangContinueBig();
    if (_type == NEW) TJ::inst().NewHongbaoContinue();
    doClose();
}

void ImmediatelyPanel::doClose() {
    Hide(false);
    Log::Info("_Type:{0}", static_cast<int>(_type));
    ReturnToLevelEnd(_type, *_LevelSucceed);
    if (_type != CHOUJIANG) return;
    Log::Info("再次启动转盘");
    ChoujiangPanel::Resume();
}

void ReturnToLevelEnd(RedType kind, Node& levelSucceed) {
    if (kind != NEW && kind != LEVEL && kind != DOUBLE) return;
    levelSucceed.SetActive(true);
    // The floating envelope is of these kinds too, and in mid-level nothing would close the advert again.
    if (levelSucceed.IsActiveInHierarchy()) YuansHTPanel::SetYuans(true);
}
