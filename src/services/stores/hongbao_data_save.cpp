/*
 * Keeps the lottery wheel's state in the preference store and draws what a spin is worth. One
 * shared instance loads the state on first use, and counting a draw or taking a milestone writes
 * it back at once. canChoujiang renews the draws on a new day, and choujiangDone counts a spin and
 * stamps the time by which the next new day is recognised. The guide flags lie outside that state,
 * under a key each.
 */
#include "services/stores/hongbao_data_save.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "services/json_record.h"
#include "services/port.h"
#include "services/stores/carvella_save.h"
#include "services/stores/game_data.h"

namespace {

constexpr std::string_view StateKey = "waiwei_data";
constexpr int EnvelopePercent = 90;

// Names follows the order of GuidePos, whose value is the index: GuidePos::Choujiang is 3 and
// gives "guideChoujiang". Renaming an entry would orphan the flags already stored under it.
std::string GuideKey(GuidePos step) {
    constexpr std::array Names{"StartGame", "NewHongbao",    "ChoujiangBtn",
                               "Choujiang", "ChoujiangBack", "Zhuanqian"};
    return Format("guide{0}", Names.at(static_cast<std::size_t>(step)));
}

// Below 85 the caller's range applies; from 85 up to 998 the prize is one fen, and from 998 on it
// is 0.
float DrawPrize(float minimum, float maximum) {
    constexpr float FullPrizesBelow = 85;
    constexpr float AnyPrizeBelow = 998;
    constexpr float OneFen = 0.01f;
    const float balance = CarvellaSave::GetMoney();
    if (balance < FullPrizesBelow) return Random().Range(minimum, maximum);
    return balance < AnyPrizeBelow ? OneFen : 0;
}

}  // namespace

std::optional<HongbaoDataInfo> HongbaoDataInfo::FromJson(std::string_view text) {
    return TryReadJson(text, [](const JsonRecord& record) {
        HongbaoDataInfo info;
        std::vector<bool> milestones;
        record.Read("choujiangCount", info.choujiangCount);
        record.Read("choujiangTime", info.choujiangTime);
        record.Read("gotJianglis", milestones);
        // Keeps choujiangTimesLeft between 0 and 50 whatever count was stored.
        info.choujiangCount = std::clamp(info.choujiangCount, 0, HongbaoDataSave::ChoujiangTimes);
        // A shorter list is padded with false and a longer one cut, so [true] is read as true,
        // false, false and the copy cannot overrun the array.
        milestones.resize(info.gotJianglis.size());
        std::copy(milestones.begin(), milestones.end(), info.gotJianglis.begin());
        return info;
    });
}

std::string HongbaoDataInfo::ToJson() const {
    return JsonText(
        {{"choujiangCount", choujiangCount}, {"choujiangTime", choujiangTime}, {"gotJianglis", gotJianglis}});
}

HongbaoDataSave& HongbaoDataSave::inst() {
    static HongbaoDataSave save = [] {
        HongbaoDataSave stored;
        stored.readData();
        return stored;
    }();
    return save;
}

void HongbaoDataSave::readData() {
    GameData::LoadData(StateKey, data);
}

void HongbaoDataSave::saveData() const {
    GameData::SaveData(StateKey, data);
}

bool HongbaoDataSave::isGuideDone(GuidePos step) const {
    return GameData::GetBool(GuideKey(step));
}

void HongbaoDataSave::doGuideDone(GuidePos step) {
    if (ServicesPort::Get().IsCashOn()) {
        GameData::SetBool(GuideKey(step), true);
    } else {
        Log::Info(" ，跳过");
    }
}

void HongbaoDataSave::choujiangDone() {
    if (choujiangTimesLeft() > 0) {
        Log::Error("抽奖计数一次");
        ++data.choujiangCount;
        data.choujiangTime = GameData::GetTimeNow().IsoText();
    }
    saveData();
}

bool HongbaoDataSave::canChoujiang() {
    if (CarvellaSave::GetMoney() >= CashLimit) return false;
    const std::optional<DateTime> lastDraw = DateTime::Parse(data.choujiangTime);
    const bool isNewDay = lastDraw && lastDraw->Date() < GameData::GetTimeToday();
    // The count falls to 0 and the milestones to false, but the old time stays, so the renewal
    // repeats on each call until a draw stamps a new one.
    if (isNewDay || data.choujiangTime.empty()) data = {.choujiangTime = data.choujiangTime};
    if (isNewDay) saveData();
    return true;
}

bool HongbaoDataSave::isChoujiangJiangliDone(int index) const {
    // A negative index turns into a huge unsigned one, which at() rejects too.
    return data.gotJianglis.at(static_cast<std::size_t>(index));
}

void HongbaoDataSave::choujiangJiangliDone(int index) {
    data.gotJianglis.at(static_cast<std::size_t>(index)) = true;
    saveData();
}

HongbaoDataSave::ChoujiangGetTypes HongbaoDataSave::choujiangWillGet() const {
    return Random().Range(0, 100) < EnvelopePercent ? ChoujiangGetTypes::Hongbao : ChoujiangGetTypes::Coins;
}

float HongbaoDataSave::cashRandomChoujiangBig() const {
    return DrawPrize(0.15f, 0.17f);
}

float HongbaoDataSave::cashRandomChoujiangSmall() const {
    return DrawPrize(0.10f, 0.12f);
}
