/*
 * Runs the lottery wheel from click to prize. `onClickGo` checks the draws left, `doChoujiang`
 * uses one, picks the outcome and spins the wheel to it, and `Award` pays it or opens the
 * envelope. `onChoujiangDone` then closes the round and, on auto, goes back to `onClickGo`;
 * `isGoing` spans that loop and keeps a second spin or a milestone claim out. Milestone envelopes
 * take a separate path through `onGetJiangli`, which uses no draw. Spins and delays run on
 * unscaled time, as the open wheel holds the game's time scale at 0.
 */
#include "cash_ui/bar/choujiang_panel.h"

#include "cash_ui/bar/choujiang_hongbao_panel.h"
#include "cash_ui/bar/choujiang_jiangli.h"
#include "cash_ui/bar/earning.h"
#include "cash_ui/bar/hint_panel.h"
#include "cash_ui/bar/hongbao_top_amount.h"
#include "cash_ui/bar/ui_manager.h"
#include "engine/core/random.h"
#include "engine/core/timer.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/toggle.h"
#include "game/knives/currency_handler.h"
#include "services/adverts/event_manager.h"
#include "services/analytics/tj.h"
#include "services/stores/game_data.h"
#include "services/stores/hongbao_data_save.h"

namespace {

using Prize = ChoujiangPanel::Prize;

// Ten full turns, so adding it to a prize's angle does not change where the wheel stops.
constexpr int WholeTurnDegrees = 3600;
/// Of so many envelopes, so many are big ones.
constexpr int EnvelopeLots = 90;
constexpr int BigEnvelopeLots = 60;
constexpr float SpinSeconds = 3;
constexpr float GuideDelaySeconds = 0.1f;
/// What the big envelope says it may hold.
constexpr float AdvertisedYuan = 10;
// Stands in for a milestone amount that was drawn as 0 or less.
constexpr float LeastMilestoneYuan = 0.1f;
constexpr std::string_view EnvelopeName = "ChoujiangHongbaoPanel";
constexpr std::string_view FirstEnterKey = "first_EnterChoujiang_New";
constexpr std::string_view TimesLeftKey = "choujiangTimesLeft";

HongbaoDataSave& Lottery() {
    return HongbaoDataSave::inst();
}

struct Outcome {
    Prize prize;
    float yuan = 0;
};

Outcome Draw() {
    using enum HongbaoDataSave::ChoujiangGetTypes;
    const auto kind = Lottery().choujiangWillGet();
    if (kind != Hongbao) return {kind == Coins ? Prize::Coins : Prize::Skin};
    // 60 lots of 90 are big, so about two envelopes in three.
    if (Random().Range(0, EnvelopeLots) < BigEnvelopeLots)
        return {Prize::BigEnvelope, Lottery().cashRandomChoujiangBig()};
    return {Prize::SmallEnvelope, Lottery().cashRandomChoujiangSmall()};
}

}  // namespace

// Called by the big envelope when it is closed unopened, so that the wheel can go on.
void ChoujiangPanel::Resume() {
    if (Inst) Inst->onChoujiangDone();
}

bool ChoujiangPanel::choujiangTimesLeft() {
    return GameData::GetBool(TimesLeftKey);
}

void ChoujiangPanel::SetChoujiangTimesLeft(bool left) {
    GameData::SetBool(TimesLeftKey, left);
}

void ChoujiangPanel::OnCreate() {
    Inst = this;
    btnGo->onClick.Add({this, &ChoujiangPanel::onClickGo});
}

void ChoujiangPanel::OnEnable() {
    scrollBar->SetValue(1);
    Init();
}

void ChoujiangPanel::OnDisable() {
    // Sent when the wheel is merely hidden, not when it is being destroyed.
    if (!IsDoomed()) Zt::EventManager::eventManager.DispatchEvent("BUTSIGNIN", true);
}

// Runs at every opening and brings back the starting state: no spin under way, wheel at 0, auto
// on. Listeners are replaced rather than added here, so they do not pile up from one opening to
// the next.
void ChoujiangPanel::Init() {
    isGoing = false;
    topAmount->onClickBack = {this, &ChoujiangPanel::onClickTopBack};
    chkAuto->SetOn(true);
    chkAuto->onValueChanged.Set({this, &ChoujiangPanel::onChangeAuto});
    Tweens::KillAllOf(rounder);
    rounder->SetLocalAngle(0);
    for (int i = 0; i < std::ssize(jianglis); ++i)
        jianglis[i]->SetIndex(i, {this, &ChoujiangPanel::onGetJiangli});
    refresh();
    topAmount->SetShowHand(false);
    // A scaled delay would not elapse while the time scale is 0.
    After(GuideDelaySeconds, {this, &ChoujiangPanel::showGuide}, TimeBase::Unscaled);

    // Read before it is cleared: the default of true holds for the first opening, and the member
    // keeps that answer until the next one.
    firstEnter = GameData::GetBool(FirstEnterKey, true);
    GameData::SetBool(FirstEnterKey, false);
    if (firstEnter) TJ::inst().ChoujiangEnter();
}

void ChoujiangPanel::refresh() {
    _Timetext->SetText(ToText(Lottery().choujiangTimesLeft()));
}

// Takes one step per opening: the first marks `Choujiang` as done, the next shows the hand at the
// top bar and marks `ChoujiangBack`, and later ones do nothing.
void ChoujiangPanel::showGuide() {
    if (Lottery().isGuideDone(GuidePos::Choujiang)) return onGuideClose();
    // This step has no guide of its own: the empty name asks for none, and what the wheel opened stays.
    UIManager::inst()->Show("");
    Lottery().doGuideDone(GuidePos::Choujiang);
}

void ChoujiangPanel::onGuideClose() {
    if (Lottery().isGuideDone(GuidePos::ChoujiangBack)) return;
    topAmount->SetShowHand(true);
    Lottery().doGuideDone(GuidePos::ChoujiangBack);
}

void ChoujiangPanel::onChangeAuto(bool automatic) {
    TJ::inst().ChoujiangGo(automatic);
}

// Serves both the button and the auto mode. Running out of draws ends an automatic series here,
// with a toast.
void ChoujiangPanel::onClickGo() {
    Log::Info("onClickGo");
    if (Lottery().choujiangTimesLeft() <= 0) return Toast("抽奖次数已用完");
    if (firstEnter) TJ::inst().ChoujiangGo(Lottery().choujiangTimesDone() + 1);
    doChoujiang();
}

void ChoujiangPanel::doChoujiang() {
    if (IsCashSpent()) Hide(false);
    if (isGoing) return;
    isGoing = true;
    // The draw is used up when the spin starts, not when the prize arrives, and `refresh` shows
    // the new count at once.
    Lottery().choujiangDone();
    refresh();
    handChoujiang->SetActive(false);
    topAmount->SetShowHand(false);

    // Settled before the wheel moves; the spin only displays it, and the completion callback
    // carries it on to `Award`.
    const Outcome outcome = Draw();
    TJ::inst().ChoujiangGoRounder();
    rounder->SetLocalAngle(0);
    // The angle is negative to turn clockwise, and is counted from the 0 set just before. A big
    // envelope gives -(225 + 3600) = -3825 degrees: ten turns, then 225 more.
    Tweens::LocalSpin(rounder, {0, 0, -(static_cast<int>(outcome.prize) + WholeTurnDegrees)}, SpinSeconds)
        .SetUnscaled()
        .OnComplete({this, [this, outcome] { Award(outcome.prize, outcome.yuan); }});
}

void ChoujiangPanel::Award(Prize prize, float yuan) {
    if (IsCashSpent()) Hide(false);
    switch (prize) {
        case Prize::Coins:
            // Crediting nothing still makes the coins fly.
            CarvellaSave::Add(SaveName::CHOUJIANG, 0.0f);
            if (const Ref<CurrencyHandler> coins = Find<CurrencyHandler>())
                coins->AddCu(Lottery().getChoujiangCoin());
            // Coins open no popup whose closing could end the round, so it is ended here. The big
            // envelope's close button does so through `Resume`.
            onChoujiangDone();
            break;
        case Prize::BigEnvelope:
            UIManager::inst()->Show(EnvelopeName, {RedType::CHOUJIANG, yuan, AdvertisedYuan});
            TJ::inst().ChoujiangShowBig();
            break;
        case Prize::SmallEnvelope:
            PayOut(SaveName::CHOUJIANG, yuan, RedType::CHOUJIANG);
            TJ::inst().ChoujiangGetSmall();
            break;
        case Prize::Skin: break;
    }
    handChoujiang->SetActive(true);
}

void ChoujiangPanel::onChoujiangDone() {
    Log::Info("onChoujiangDone");
    if (IsCashSpent()) Hide(false);
    AnnounceEarnings();
    for (const Ref<ChoujiangJiangli>& row : jianglis) row->refresh();
    // Must be cleared before `onClickGo` below, or `doChoujiang` would turn the automatic spin
    // away.
    isGoing = false;
    // A hidden wheel must neither stop the game's time nor spin on.
    if (!GetNode().IsActive()) return;
    Time::SetScale(0);
    if (chkAuto->IsOn()) onClickGo();
}

void ChoujiangPanel::onGetJiangli(int index) {
    if (isGoing) return Toast("正在抽奖");
    const float drawn = Lottery().cashRandomChoujiangBig();
    const Ref<ChoujiangJiangli> row = jianglis.at(index);
    const Ref<UIManager> home = UIManager::inst();
    // The amount comes from the same draw as a big envelope, and the row's `cashMax` goes only
    // into the headline. A draw of 0 becomes 0.1.
    home->Show(EnvelopeName, {RedType::CHOUJIANG, drawn > 0 ? drawn : LeastMilestoneYuan, row->cashMax});

    const auto settle = [row](bool opened) {
        row->onHongbaoClose(opened);
        if (opened) AnnounceEarnings();
    };
    const Ref<ChoujiangHongbaoPanel> envelope =
        home->getPanel(EnvelopeName)->GetNode().Get<ChoujiangHongbaoPanel>();
    envelope->onCloseAction = {row, settle};
    // `Show` has just cleared this flag; without setting it, the payout path would hide the
    // envelope and the row would never learn that it was opened.
    envelope->ActionState = true;
    TJ::inst().ChoujiangJiangliShow(index);
}

void ChoujiangPanel::onClickTopBack() {
    TJ::inst().ChoujiangTopBack();
    if (firstEnter) TJ::inst().ChoujiangTopBackFirst();
    doClose();
}

void ChoujiangPanel::doClose() {
    Hide(false);
    topAmount->SetShowHand(false);
    // Stops a spin in flight, so that it does not end in `Award` on a closed panel. `Init` clears
    // `isGoing` at the next opening.
    Tweens::KillAllOf(rounder);
}
