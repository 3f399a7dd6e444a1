/*
 * Sends the analytics events of guide, login, loading, levels and envelopes. For a level,
 * level_enter clears the counters, the envelope panels fill them, and level_success sends the time
 * and then the envelope record. The world and city groups take their record numbers from GameData
 * and raise them after each send, while their counters stay until DeleteHongbaoData.
 */
#include "services/analytics/hongbao_qun_tj.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "services/analytics/outlet.h"
#include "services/stores/amounts.h"
#include "services/stores/game_data.h"

using Analytics::Attributes;
using Analytics::Send;

namespace {

constexpr std::string_view WorldRecordKey = "worldredpack_id";
constexpr std::string_view CityRecordKey = "cityredpack_id";

// Shared by the three groups, so their records carry the same attribute keys, with every value as
// text.
void SendEnvelopeRecord(const std::string& eventId, int number, int shown, int clicked, int rewarded,
                        double yuan) {
    Send(eventId, Attributes{{"redpack_id", ToText(number)},
                             {"is_show", ToText(shown)},
                             {"is_click", ToText(clicked)},
                             {"is_reward", ToText(rewarded)},
                             {"is_price", ToText(yuan)}});
}

}  // namespace

void HongBaoQunTJ::setGuide(const std::string& eventID) {
    Log("引导：" + eventID);
    Send(eventID);
}

void HongBaoQunTJ::setWeChatLogin(const std::string& eventID) {
    Log("微信登录：" + eventID);
    Send(eventID);
}

void HongBaoQunTJ::self_dov_enter_click_home(const std::string& title) {
    Send("self_dov_enter_click_home", Attributes{{"type_id", title}});
}

void HongBaoQunTJ::self_loading_success(float time) {
    Log("------" + ToText(time));
    Log("进游戏花时：" + ToText(time));
    Send("self_loading_success", Attributes{{"time", ToText(time)}, {"phone", ""}});
}

void HongBaoQunTJ::level_enter(int level) {
    gameState = true;
    gameTime = Time::HostNow();
    redpack_id = level;
    // Wipes the previous level's envelope, so this must run before the new level's panels set
    // anything.
    is_show = is_click = is_reward = 0;
    is_price = 0;
    Log("开始关卡：" + ToText(level));
    Send("level_enter", Attributes{{"level_id", ToText(level)}});
}

void HongBaoQunTJ::level_success(const std::string& level) {
    // Before the first level_enter there is no start time to count from. Later a repeated call
    // sends again, still timed from the same start.
    if (!gameState) return;
    // Subtracted as doubles and narrowed afterwards, so a large clock value costs the difference
    // no precision.
    const std::string seconds = ToText(static_cast<float>(Time::HostNow() - gameTime));
    Log("结算关卡：" + level + "--" + seconds);
    Send("level_success", Attributes{{"level_id", level}, {"time", seconds}});
    // This record carries the number given to level_enter, not the text passed in here.
    self_qhb_analysis();
}

void HongBaoQunTJ::self_qhb_analysis() {
    SendEnvelopeRecord("self_qhb_analysis", redpack_id, is_show, is_click, is_reward, is_price);
}

void HongBaoQunTJ::self_world_analysis() {
    const int number = worldredpack_id();
    SendEnvelopeRecord("self_world_analysis", number, worldis_show, worldis_click, worldis_reward,
                       worldis_price);
    // Stored after the send: the first record goes out as 1 and leaves 2 behind. At the largest
    // int the number stays put instead of overflowing.
    SetWorldredpack_id(SaturatingAdd(number, 1));
}

void HongBaoQunTJ::self_city_analysis() {
    const int number = cityredpack_id();
    SendEnvelopeRecord("self_city_analysis", number, cityis_show, cityis_click, cityis_reward, cityis_price);
    SetCityredpack_id(SaturatingAdd(number, 1));
}

// Call it after the two analyses, or they send zeros. The stored record numbers are left alone.
void HongBaoQunTJ::DeleteHongbaoData() {
    worldis_show = worldis_click = worldis_reward = 0;
    cityis_show = cityis_click = cityis_reward = 0;
    worldis_price = cityis_price = 0;
}

// Numbering starts at 1 when nothing has been stored yet.
int HongBaoQunTJ::worldredpack_id() {
    return GameData::GetInt(WorldRecordKey, 1);
}

void HongBaoQunTJ::SetWorldredpack_id(int number) {
    GameData::SetInt(WorldRecordKey, number);
}

int HongBaoQunTJ::cityredpack_id() {
    return GameData::GetInt(CityRecordKey, 1);
}

void HongBaoQunTJ::SetCityredpack_id(int number) {
    GameData::SetInt(CityRecordKey, number);
}

// The leading colons in the body are needed because this method's own name hides the engine's Log
// inside the class.
void HongBaoQunTJ::Log(const std::string& text) {
    ::Log::Info("<color=yellow>{0}</color>", text);
}
