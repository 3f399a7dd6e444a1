/*
 * Runs the envelope popup, with the kind deciding each step. Show stores the kind and amount and
 * picks the look, OnEnable pays or displays what is due at once, and onClickOpen pays directly or
 * after an advert. Payments on opening go through PayOut, which brings up the credited popup.
 * Close is the way out without opening: it restores the level end or resumes the wheel.
 */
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

// The second payment goes under the same key as the first, so each source keeps one total. DOUBLE
// takes the default, the key of the level envelopes.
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
    Type = Argument<RedType>(args, 0).value_or(Type);
    // Relies on the enum's order: the four kinds from SIGNINDOUBLE to CHOUJIANG must stay
    // adjacent, and a kind inserted between them would be treated as bringing an amount.
    const bool bringsAmount = Type >= SIGNINDOUBLE && Type <= CHOUJIANG;
    value = bringsAmount ? Argument<float>(args, 1).value_or(0) : 0;
    _Once->SetActive(!bringsAmount);
    _Double->SetActive(bringsAmount);
    if (bringsAmount) Log::Info("金额：{0}", value);
    if (Type == NEW) {
        _HeadLine->SetText("新人红包");
        TJ::inst().GuideNewHongbao();
    } else if (Type == LEVEL) {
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
    switch (Type) {
        case NEW:
            _Close->GetNode().SetActive(false);
            // With the close button hidden and the timeout callback emptied, after Init was given
            // Close, this envelope is left by opening it.
            timeOutCallBack = nullptr;
            break;
        case SIGNINDOUBLE:
        case ONLINEDOUBLE:
            // The first payment happens on enabling, so each enabling pays. An online reward of
            // 0.1 is credited here, and the advert adds another 0.1.
            CarvellaSave::Add(DoublingKey(Type), value);
            ShowPaid(ToText(value));
            break;
        // This kind does not wait for a click: it draws a new amount in place of the one passed
        // in, hides the popup and pays.
        case FLOTAGEDOUBLE: SetDouble(); break;
        // Only displayed here; this class credits the wheel's amount after its advert.
        case CHOUJIANG: ShowPaid(Format("{0:0.##}", value)); break;
        default: break;
    }
}

void NewPeoplePanel::ShowPaid(const std::string& amount) {
    Log::Info("随机到金额{0}", value);
    _DoubleText->SetText(amount + "元已存入");
    _MoneyText->SetText(YuanText(CarvellaSave::GetMoney()));
}

// Whatever pays closes through `Hide` first: at the cash limit no credited popup follows to resume the game.

void NewPeoplePanel::SetDouble() {
    value = MoneyManager::GetLevel();
    Log::Info("随机到金额{0}", value);
    Hide(false);
    // Paid as DOUBLE whatever the envelope's kind was, so the credited popup brings the level end
    // back when it closes.
    PayOut(SaveName::ENDLEVEL, value, DOUBLE);
}

void NewPeoplePanel::onClickOpen() {
    switch (Type) {
        case NEW:
            value = NewUserYuan;
            Hide(false);
            PayOut(SaveName::NEWPEOPLEPANEL, value, NEW);
            break;
        case LEVEL:
            TJ::inst().StageHongbaoOpen();
            // A level envelope has no amount until the advert has been watched; SetDouble draws it
            // then.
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
                PayOut(SaveName::CHOUJIANG, value, CHOUJIANG);
            });
            break;
        default: break;
    }
}

void NewPeoplePanel::OpenPanel() {
    WatchAdvert("level_win_tkvo", this, [this] {
        Hide(false);
        if (Type == DOUBLE) {
            TJ::inst().StageHongbaoDoubleGet();
            TJ::inst().LevelDouleClick();
        }
        // Kind and amount are read when the advert ends, not when the button was clicked, so they
        // must not change in between.
        PayOut(DoublingKey(Type), value, Type);
    });
}

void NewPeoplePanel::Close() {
    if (Type == NEW || Type == LEVEL) {
        if (Qm::ADManager::Instance().IsAdBeOpenInLevel("game_out", TJ::inst().getStageLevel())) {
            Zt::ADManager::Instance().OpenAd("game_out");
        }
        if (Type == LEVEL) TJ::inst().StageHongbaoClose();
    }
    ReturnToLevelEnd(Type, *_LevelSucceed);
    if (Type == CHOUJIANG) {
        // Closing a wheel prize makes the top bars count to the balance and gives the wheel its
        // turn back, as no credited popup follows to do so.
        AnnounceEarnings();
        ChoujiangPanel::Resume();
    }
    Hide(false);
}
