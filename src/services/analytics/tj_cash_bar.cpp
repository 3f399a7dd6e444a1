#include <initializer_list>

#include "engine/core/log.h"
#include "services/analytics/outlet.h"
#include "services/analytics/tj.h"

// The events of the cash bar's buttons and popups.

using Analytics::Attributes;
using Analytics::Send;

namespace {

constexpr int FirstEnvelopeLevel = 2;
constexpr int LastEnvelopeLevel = 110;
constexpr int LastDoubleEnvelopeLevel = 100;
constexpr int DaysInSignInWeek = 7;
constexpr int GuidedDraws = 5;

void SendHomeTap(const std::string& button) {
    Send("dov_tap_home", button);
}

void SendForFirstEnvelope(const std::string& eventId, int level) {
    if (level == FirstEnvelopeLevel) Send(eventId);
}

void SendEnvelopeStep(const std::string& eventId, int level) {
    if (level >= FirstEnvelopeLevel && level <= LastEnvelopeLevel) Send(eventId, ToText(level));
}

void SendDoubleEnvelopeStep(const std::string& eventId, const std::string& key, int level) {
    if (level < FirstEnvelopeLevel || level > LastDoubleEnvelopeLevel) return;
    Send(eventId, Attributes{{key, ToText(level)}});
}

/// An index outside the list sends nothing.
void SendOneOf(int index, std::initializer_list<const char*> eventIds) {
    if (index >= 0 && index < std::ssize(eventIds)) Send(std::data(eventIds)[index]);
}

}  // namespace

void TJ::RestartClick() {
    SendHomeTap("restart");
}

void TJ::SettingClick() {
    SendHomeTap("set");
}

void TJ::ChoujiangClick() {
    SendHomeTap("turntable");
    Send("lottery_click");
}

void TJ::TixianClick() {
    SendHomeTap("cash");
    Send("cash_click");
}

void TJ::SignClick() {
    SendHomeTap("sign");
}

void TJ::MainRedeemCodeOpen() {
    SendHomeTap("code");
}

void TJ::MainTimeLimitOpen() {
    SendHomeTap("lithb");
}

void TJ::StageHongbaoEnter() {
    SendEnvelopeStep("qhb_enter", getStageLevel());
    SendForFirstEnvelope("fsthb_hb_show", getStageLevel());
}

void TJ::StageHongbaoDoubleEnter() {
    SendEnvelopeStep("qhb_enter", getStageLevel());
}

void TJ::StageHongbaoGet() {
    SendEnvelopeStep("qhb_click", getStageLevel());
}

void TJ::StageHongbaoDoubleGet() {
    SendEnvelopeStep("qhb_click", getStageLevel());
}

void TJ::LevelDouleOpen() {
    Log::Info("当前关卡：{0}", getStageLevel());
    SendDoubleEnvelopeStep("qhb_db_enter", "enter", getStageLevel());
}

void TJ::LevelDouleClick() {
    SendDoubleEnvelopeStep("qhb_db_click", "click", getStageLevel());
}

void TJ::StageHongbaoOpen() {
    SendForFirstEnvelope("fsthb_hbopen_click", getStageLevel());
}

void TJ::StageHongbaoClose() {
    SendForFirstEnvelope("fsthb_hbclose_click", getStageLevel());
}

void TJ::StageHongbaoAdShow() {
    SendForFirstEnvelope("fsthb_hbvideo_show", getStageLevel());
}

void TJ::StageHongbaoGotShow() {
    SendForFirstEnvelope("fsthb_hbsettlement_show", getStageLevel());
}

void TJ::StageHongbaoGotContinue() {
    SendForFirstEnvelope("fsthb_hbcontinue_click", getStageLevel());
}

void TJ::GuideNewHongbao() {
    Send("fst_hbnew_show");
}

void TJ::NewHongbaoContinue() {
    Send("fst_hbcontinue_click");
}

void TJ::SignHongbaoGot(int day) {
    Send("common_qd", ToText((day - 1LL) % DaysInSignInWeek + 1));
}

void TJ::TimeLimitShow() {
    Send("lit_hb_show");
}

void TJ::TimeLimitShowOpen() {
    Send("lit_hb_click");
}

void TJ::RedeemCodeStart(int value) {
    SendOneOf(value,
              {"code_ui_show", "code_exchange_1", "code_exchange_2", "code_exchange_3", "code_exchange_4"});
}

void TJ::RedeemCodeGuide() {
    Send("fst_play2_show");
}

void TJ::ChoujiangEnter() {
    Send("fstturntable_inter_click");
}

void TJ::ChoujiangTopBack() {
    Send("lottery_topbar_backhome_click");
}

void TJ::ChoujiangTopBackFirst() {
    Send("fstturntable_back_click");
}

void TJ::ChoujiangGo(int id) {
    if (id >= 1 && id <= GuidedDraws) Send("fstturntable_draw" + ToText(id));
}

void TJ::ChoujiangGo(bool automatic) {
    Send(automatic ? "lottery_draw_autoopen_click" : "lottery_draw_autoclose_click");
}

void TJ::ChoujiangGoRounder() {
    Send("lottery_draw");
}

void TJ::ChoujiangGetSmall() {
    Send("lottery_smallcoin");
}

void TJ::ChoujiangShowBig() {
    Send("lottery_coin_show");
    Send("lottery_coinopen_video_show");
}

void TJ::ChoujiangOpenBig() {
    Send("lottery_coinopen_click");
}

void TJ::ChoujiangCloseBig() {
    Send("lottery_coinclose_click");
}

void TJ::ChoujiangContinueBig() {
    Send("lottery_coin_continue_click");
}

void TJ::ChoujiangJiangliGet(int index) {
    SendOneOf(index, {"lottery_draw5_click", "lottery_draw20_click", "lottery_draw50_click"});
}

void TJ::ChoujiangJiangliShow(int index) {
    SendOneOf(index, {"lottery_draw5_video_show", "lottery_draw20_video_show", "lottery_draw50_video_show"});
}

void TJ::ChoujiangJiangliOpen(int index) {
    SendOneOf(index,
              {"lottery_draw5_hbopen_click", "lottery_draw20_hbopen_click", "lottery_draw50_hbopen_click"});
}

void TJ::ChoujiangJiangliClose(int index) {
    SendOneOf(index, {"lottery_draw5_hbclose_click", "lottery_draw20_hbclose_click",
                      "lottery_draw50_hbclose_click"});
}

void TJ::WithdrawDepositClick() {
    Send("cash_enter_click");
}

void TJ::WithdrawDepositSignin() {
    Send("cash_03_signin_click");
}

void TJ::WithdrawDepositBack() {
    Send("cash_03_back_click");
}

void TJ::TixianTopBack() {
    Send("cash_topbar_backhome_click");
}

void TJ::WithdrawDepositTwenty() {
    Send("cash_20_mission_success");
}
