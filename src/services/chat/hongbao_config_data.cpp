#include "services/chat/hongbao_config_data.h"

#include <array>

#include "engine/core/random.h"
#include "services/analytics/hongbao_qun_tj.h"
#include "services/date/time_manager1.h"
#include "services/port.h"
#include "services/secrets.h"
#include "services/stores/amounts.h"
#include "services/stores/game_data.h"

namespace {

constexpr std::string_view BackHomeKey = "getIsBackHome";
constexpr std::string_view SystemUnreadKey = "systemNumber";
constexpr std::string_view LoginDayKey = "hongbaodata";
constexpr int WelcomeMessages = 2;

/// Drawn from in whole yuan.
constexpr AmountBand OpeningBand{65, 5, 13};
constexpr AmountBand LaterBands[] = {
    {75, 0.8f, 1.6f}, {85, 0.3f, 0.7f}, {95, 0.01f, 0.1f}, {CashLimit, 0.01f, 0.01f}};

/// 0 also stands for not loaded.
double allMoney = 0;

std::string_view KeyOf(HONGBAOSAVEDATA key) {
    constexpr std::array Keys{"WECHAT", "ALLMONEY", "SHOUCI", "USERID", "TIXIANTIME", "NewPerson"};
    return Keys.at(static_cast<std::size_t>(key));
}

double StoredBalance() {
    const std::string text = HongBaoConfigData::GetString(HONGBAOSAVEDATA::ALLMONEY);
    if (text.empty()) return 0;
    const std::optional<double> yuan = ParseDouble(text);
    if (yuan && std::isfinite(*yuan)) return RoundToFen(*yuan);
    static bool reported = false;
    if (!std::exchange(reported, true))
        Log::Error("The stored ALLMONEY is not a number; the balance reads as 0");
    return 0;
}

void NoteLoginDay(int day) {
    if (day != GameData::GetInt(LoginDayKey, 1)) {
        HongBaoQunTJ::SetCityredpack_id(0);
        HongBaoQunTJ::SetWorldredpack_id(0);
    }
    GameData::SetInt(LoginDayKey, day);
}

}  // namespace

std::string HongBaoConfigData::GetString(HONGBAOSAVEDATA key, std::string_view fallback) {
    return GameData::GetString(KeyOf(key), fallback);
}

void HongBaoConfigData::SetString(HONGBAOSAVEDATA key, std::string_view text) {
    GameData::SetString(KeyOf(key), text);
}

std::string HongBaoConfigData::UserInfo() {
    return WechatUserInfoData() ? GetString(HONGBAOSAVEDATA::WECHAT) : std::string();
}

void HongBaoConfigData::SetUserInfo(std::string_view json) {
    SetString(HONGBAOSAVEDATA::WECHAT, json);
}

std::optional<WechatUserInfo> HongBaoConfigData::WechatUserInfoData() {
    return WechatUserInfo::FromJson(GetString(HONGBAOSAVEDATA::WECHAT));
}

std::string HongBaoConfigData::UserID() {
    return GetString(HONGBAOSAVEDATA::USERID);
}

void HongBaoConfigData::SetUserID(std::string_view loginReply) {
    SetString(HONGBAOSAVEDATA::USERID, loginReply);
}

Desc<CashAccount> HongBaoConfigData::UserIDData() {
    Log::Info("UserInfo:{0}", MaskSecrets(UserID()));
    return CashAccount::FromLoginReply(UserID());
}

bool HongBaoConfigData::GetNewPerson() {
    return GetString(HONGBAOSAVEDATA::NewPerson).empty();
}

void HongBaoConfigData::SetNewPerson(bool) {
    SetString(HONGBAOSAVEDATA::NewPerson, "1");
}

bool HongBaoConfigData::getIsBackHome() {
    return GameData::GetInt(BackHomeKey) == 0;
}

void HongBaoConfigData::SetIsBackHome(bool) {
    GameData::SetInt(BackHomeKey, 1);
}

int HongBaoConfigData::systemNumber() {
    return std::max(0, GameData::GetInt(SystemUnreadKey, WelcomeMessages));
}

void HongBaoConfigData::SetSystemNumber(int count) {
    GameData::SetInt(SystemUnreadKey, count);
    ServicesPort::Get().SystemMessagesChanged();
}

int HongBaoConfigData::GetLoginDay() {
    DateTime today;
    const bool detected = TimeManager1::TryGetTimeToday(today);
    const std::string firstDayText = GetString(HONGBAOSAVEDATA::TIXIANTIME);
    const std::optional<DateTime> firstDay = DateTime::Parse(firstDayText);
    const int day = firstDay ? today.DaysSince(*firstDay) + 1 : 1;
    if (!firstDayText.empty()) NoteLoginDay(day);
    Log::Info("hisday{0}--today:{1}--hasDetectDateTime{2}", firstDay.value_or(DateTime()).DateText(),
              today.DateText(), detected);
    return detected ? day : 1;
}

double HongBaoConfigData::AllMoney() {
    if (allMoney == 0) allMoney = StoredBalance();
    return allMoney;
}

void HongBaoConfigData::SetAllMoney(double yuan) {
    if (!std::isfinite(yuan)) {
        Log::Error("The balance cannot be {0}; it stays as it was", yuan);
        return;
    }
    allMoney = RoundToFen(yuan);
    SetString(HONGBAOSAVEDATA::ALLMONEY, Format("{0:0.00}", yuan));
    UpdateAllMoney();
    if (!GetIsOpenHongbao()) ServicesPort::Get().HideKit();
}

double HongBaoConfigData::GetMoneyRange() {
    const double balance = AllMoney();
    if (balance < OpeningBand.balanceBelow) {
        return Random().Range(RoundToInt(OpeningBand.minimum), RoundToInt(OpeningBand.maximum) + 1);
    }
    for (const AmountBand& band : LaterBands) {
        if (balance < band.balanceBelow)
            return RoundToFen<double>(Random().Range(band.minimum, band.maximum));
    }
    return 0;
}
