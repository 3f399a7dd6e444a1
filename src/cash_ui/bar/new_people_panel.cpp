#include "cash_ui/bar/new_people_panel.h"

#include "cash_ui/bar/choujiang_panel.h"
#include "cash_ui/bar/earning.h"
#include "cash_ui/bar/immediately_panel.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics/tj.h"
#include "services/sdk/ad_manager.h"
#include "services/stores/money_manager.h"

using enum RedType;

namespace {

constexpr float NewUserYuan = 8.88f;

SaveName DoublingKey(RedType kind) {
    switch (kind) {
        case SIGNINDOUBLE: return SaveName::SIGNINMONEY;
        case ONLINEDOUBLE: return SaveName::ONLINEMONEY;
        case FLOTAGEDOUBLE: return SaveName::FLOTAGEMONEY;
        default: return SaveName::ENDLEVEL;
    }
}

}  // namespace

void NewPeoplePanel::Show(const PopupArgs& args) {
    _type = Argument<RedType>(args, 0).value_or(_type);
    const bool bringsAmount = _type >= SIGNINDOUBLE && _type <= CHOUJIANG;
    _value = bringsAmount ? Argument<float>(args, 1).value_or(0) : 0;
    _Once->SetActive(!bringsAmount);
    _Double->SetActive(bringsAmount);
    if (bringsAmount) Log::Info("金额：{0}", _value);
    if (_type == NEW) {
        _HeadLine->SetText("新人红包");
        TJ::inst().GuideNewHongbao();
    } else if (_type == LEVEL) {
        _HeadLine->SetText("过关红包");
        TJ::inst().StageHongbaoEnter();
        TJ::inst().StageHongbaoAdShow();
    }
    CountdownPopup::Show({});
}

void NewPeoplePanel::OnCreate() {
    OpenBut->onClick.Add({this, &NewPeoplePanel::onClickOpen});
}

void NewPeoplePanel::OnEnable() {
    Init({this, &NewPeoplePanel::Close});
    switch (_type) {
        case NEW:
            _Close->GetNode().SetActive(false);
            timeOutCallBack = nullptr;
            break;
        case SIGNINDOUBLE:
        case ONLINEDOUBLE:
            CarvellaSave::Add(DoublingKey(_type), _value);
            ShowPaid(ToText(_value));
            break;
        case FLOTAGEDOUBLE: SetDouble(); break;
        case CHOUJIANG: ShowPaid(Format("{0:0.##}", _value)); break;
        default: break;
    }
}

void NewPeoplePanel::ShowPaid(const std::string& amount) {
    Log::Info("随机到金额{0}", _value);
    _DoubleText->SetText(amount + "元已存入");
    _MoneyText->SetText(YuanText(CarvellaSave::GetMoney()));
}

// Whatever pays closes through `Hide` first: at the cash limit no credited popup follows to resume the game.

void NewPeoplePanel::SetDouble() {
    _value = MoneyManager::GetLevel();
    Log::Info("随机到金额{0}", _value);
    Hide(false);
    PayOut(SaveName::ENDLEVEL, _value, DOUBLE);
}

void NewPeoplePanel::onClickOpen() {
    switch (_type) {
        case NEW:
            _value = NewUserYuan;
            Hide(false);
            PayOut(SaveName::NEWPEOPLEPANEL, _value, NEW);
            break;
        case LEVEL:
            TJ::inst().StageHongbaoOpen();
            WatchAdvert("mission_tkvo", this, [this] {
                TJ::inst().StageHongbaoGet();
                TJ::inst().StageHongbaoDoubleEnter();
                TJ::inst().LevelDouleOpen();
                SetDouble();
            });
            break;
        case DOUBLE:
        case SIGNINDOUBLE:
        case ONLINEDOUBLE:
        case FLOTAGEDOUBLE: OpenPanel(); break;
        case CHOUJIANG:
            WatchAdvert("extra_tkvo", this, [this] {
                Hide(false);
                PayOut(SaveName::CHOUJIANG, _value, CHOUJIANG);
            });
            break;
        default: break;
    }
}

void NewPeoplePanel::OpenPanel() {
    WatchAdvert("level_win_tkvo", this, [this] {
        Hide(false);
        if (_type == DOUBLE) {
            TJ::inst().StageHongbaoDoubleGet();
            TJ::inst().LevelDouleClick();
        }
        PayOut(DoublingKey(_type), _value, _type);
    });
}

void NewPeoplePanel::Close() {
    if (_type == NEW || _type == LEVEL) {
        if (Qm::ADManager::Instance().IsAdBeOpenInLevel("game_out", TJ::inst().getStageLevel())) {
            Zt::ADManager::Instance().OpenAd("game_out");
        }
        if (_type == LEVEL) TJ::inst().StageHongbaoClose();
    }
    ReturnToLevelEnd(_type, *_LevelSucceed);
    if (_type == CHOUJIANG) {
        AnnounceEarnings();
        ChoujiangPanel::Resume();
    }
    Hide(false);
}
