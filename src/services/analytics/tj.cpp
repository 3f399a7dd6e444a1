#include "services/analytics/tj.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "framework/events/service_locator.h"
#include "framework/progress/progress_manager.h"
#include "services/analytics/outlet.h"
#include "services/sdk/core_manager.h"
#include "services/stores/amounts.h"
#include "services/stores/carvella_save.h"
#include "services/stores/game_data.h"
#include "services/stores/progress_keys.h"

using Analytics::Attributes;
using Analytics::Send;

namespace {

constexpr int LastFunnelLevel = 100;
constexpr int LongestStageSeconds = 300;
constexpr int HighValueEcpm = 180;

using MoneyBands = std::array<float, 8>;
constexpr MoneyBands FineBands{65, 70, 75, 80, 85, 90, 95, 100};
constexpr MoneyBands WideBands{40, 55, 65, 75, 85, 90, 98, 100};

/// What a withdrawal tier asks of the player, and what the reports call it.
struct CashMission {
    int tier;
    const char* name;
    int level;
    int videos;
};
constexpr std::array<CashMission, 3> MissionsHighestFirst{
    {{3, "05_1", 31, 15}, {2, "03_2", 11, 5}, {1, "03_1", 2, 5}}};

constexpr std::array VideoSteps{"onVideoShow", "onVideoPlay", "onVideoFinish", "onVideoCompleted"};

int BandOfBalance(const MoneyBands& bounds) {
    return static_cast<int>(std::ranges::upper_bound(bounds, CarvellaSave::GetMoney()) - bounds.begin()) + 1;
}

bool IsInFunnel(int level) {
    return level >= 1 && level <= LastFunnelLevel;
}

std::string Flag(bool value) {
    return value ? "1" : "0";
}

void SendWithdrawalDay(const std::string& eventId, int type, int level) {
    Send(eventId, Attributes{{"type_id", ToText(type)},
                             {"level_id", ToText(level)},
                             {"day_id", ToText(GameData::GetInt(StartCountKey))}});
}

}  // namespace

TJ& TJ::inst() {
    static TJ hub;
    return hub;
}

int TJ::getStageLevel() const {
    Ferrobin::Framework::IProgressManager* progress = nullptr;
    TryGetService(progress);
    return progress ? SaturatingAdd(progress->CurrentLevel(), 1) : 0;
}

int TJ::getStageTime() const {
    return std::clamp(RoundToInt(Time::Unscaled() - timeStageEnter), 1, LongestStageSeconds);
}

int TJ::getMoneyId() const {
    return BandOfBalance(FineBands);
}

int TJ::getMoneyId2() const {
    return BandOfBalance(WideBands);
}

std::string TJ::GetCash() const {
    const int level = getStageLevel();
    const int videos = CarvellaSave::GetInt(SaveName::VIDEOTRUE);
    for (const CashMission& mission : MissionsHighestFirst) {
        if (level >= mission.level && videos >= mission.videos) return mission.name;
    }
    return {};
}

std::string TJ::GetCashStr() const {
    for (const CashMission& mission : MissionsHighestFirst) {
        if (GameData::GetBool(PaidTierKey(mission.tier))) return mission.name;
    }
    return {};
}

void TJ::StageEnter() {
    timeStageEnter = Time::Unscaled();
    const int level = getStageLevel();
    if (!IsInFunnel(level)) return;
    Send("level_enter", Attributes{{"level_id", ToText(level)},
                                   {"money_id", ToText(getMoneyId())},
                                   {"money_id_2", ToText(getMoneyId2())},
                                   {"code", ToText(CarvellaSave::GetInt(SaveName::REDEEMCODE))},
                                   {"is_skin_get", Flag(FinishSkin)}});
}

void TJ::StageFinish() {
    const int level = getStageLevel();
    Log::Info("关卡结算上报：{0}", level);
    Attributes attributes{{"level_id", ToText(level)},
                          {"money_id_2", ToText(getMoneyId2())},
                          {"time", ToText(getStageTime())},
                          {"is_cash_mission_level_success", GetCashStr()},
                          {"is_skin_get", Flag(FinishSkin)}};
    if (const std::string mission = GetCash(); !mission.empty()) {
        attributes["is_cash_mission_video_success"] = mission;
    }
    Send("level_finish", attributes);
    if (level == 1) StageContinue();
    SelfEcpmAnalysis();
}

void TJ::StageContinue() {
    const int level = getStageLevel();
    if (level == 1) Send("fst_settlement_show");
    if (level == 2) Send("fsthb_hbcontinue_click");
}

void TJ::StageRestart() {
    const int level = getStageLevel();
    if (!IsInFunnel(level)) return;
    Send("level_restart", Attributes{{"level_id", ToText(level)}, {"time", ToText(getStageTime())}});
}

void TJ::GuideFirstStage() {
    Send("fst_play_show");
}

void TJ::SelfCashUserAnalysis() {
    const std::string paid = GetCashStr();
    if (!paid.empty()) Send("self_cash_user_analysis", Attributes{{"is_cash_success", paid}});
}

void TJ::SelfSignin03s(int type) {
    SendWithdrawalDay("self_signin_03_s", type, getStageLevel());
}

void TJ::SelfSignin05s(int type) {
    SendWithdrawalDay("self_signin_05_s", type, getStageLevel());
}

void TJ::Video(const std::string& adName, int value) {
    Attributes attributes;
    if (value >= 1 && value <= std::ssize(VideoSteps)) attributes[VideoSteps[value - 1]] = adName;
    Send("ad_video_cp1", attributes);
}

void TJ::SelfEcpmAnalysis() {
    const int ecpm = GameData::GetInt(Analytics::MissionEcpmKey);
    const Attributes attributes{{"level_id", ToText(getStageLevel())},
                                {"user_id", Qm::CoreManager::Instance().GetImei()},
                                {"ecpm_id", ToText(ecpm)},
                                {"is_highvalue", Flag(ecpm >= HighValueEcpm)}};
    for (const char* key : {"level_id", "user_id", "ecpm_id", "is_highvalue"}) {
        Log::Error("{0}:{1}", key, attributes.at(key));
    }
    Send("self_ecpm_analysis", attributes);
    Log::Info("<<<<<<<<<<<:{0}", ecpm);
    GameData::SetInt(Analytics::MissionEcpmKey, 0);
}
