#include <limits>

#include "engine/platform/clock.h"
#include "engine/render/sprite.h"
#include "services/services_test.h"
#include "services/stores/carvella_config.h"
#include "services/stores/carvella_save.h"
#include "services/stores/hongbao_data_save.h"
#include "services/stores/money_manager.h"

namespace {

using Stores = ServicesTest;
using Value = CarvellaSave::Value;

TEST_F(Stores, ACreditRaisesTheBalanceOnDiskAndHidesTheBarAtTheLimit) {
    CarvellaSave::SetMoney(97.6f);
    CarvellaSave::Add(SaveName::ENDLEVEL, 0.356f);
    EXPECT_EQ(CarvellaSave::GetFloat(SaveName::ENDLEVEL), 0.36f);
    EXPECT_FALSE(screens.barHidden);

    CarvellaSave::Add(SaveName::CHOUJIANG, 0.04f);
    EXPECT_TRUE(screens.barHidden);
    EXPECT_EQ(screens.coinEffects, 2);
    Prefs::Load(dataFolder.Path());
    EXPECT_EQ(Prefs::GetFloat("getmoney"), 98);
    EXPECT_EQ(Prefs::GetFloat("CHOUJIANG"), 0.04f);
}

TEST_F(Stores, OtherAdditionsLeaveTheBalanceAloneAndNeverOverflow) {
    constexpr int Largest = std::numeric_limits<int>::max();
    Prefs::SetString("DAY", "wrong type");
    EXPECT_EQ(CarvellaSave::Add(SaveName::DAY, 1), Value(1));
    EXPECT_EQ(CarvellaSave::Add(SaveName::DAY, Largest), Value(Largest));
    EXPECT_EQ(CarvellaSave::Add(SaveName::TIME, "text"), std::nullopt);
    EXPECT_EQ(CarvellaSave::GetMoney(), 0);
    EXPECT_EQ(screens.coinEffects, 0);

    CarvellaSave::SetMoney(5);
    CarvellaSave::Add(SaveName::ENDLEVEL, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(CarvellaSave::GetMoney(), 5);
}

TEST_F(Stores, LevelEnvelopesShrinkByBandAndHoldWholeFen) {
    const struct {
        float balance, least, most;
    } bands[] = {{39.99f, 2, 12}, {40, 2, 7},        {55, 1.5f, 5},      {65, 1, 3}, {75, 0.8f, 2},
                 {85, 0.5f, 1},   {90, 0.05f, 0.1f}, {93, 0.01f, 0.01f}, {998, 0, 0}};
    for (const auto& [balance, least, most] : bands) {
        std::vector<float> drawn(200);
        for (float& amount : drawn) {
            amount = MoneyManager::GetMoneyLevel(balance);
            ASSERT_NEAR(amount * 100, std::round(amount * 100), 1e-3) << balance;
        }
        const auto [lowest, highest] = std::ranges::minmax(drawn);
        EXPECT_NEAR(lowest, least, (most - least) / 20) << balance;
        EXPECT_NEAR(highest, most, (most - least) / 20) << balance;
    }
}

TEST_F(Stores, TheWheelCountsFiftyDrawsAndOnlyTheDayCheckGivesThemBack) {
    HongbaoDataSave& wheel = HongbaoDataSave::inst();
    for (int draw = 0; draw < 51; ++draw) wheel.choujiangDone();
    wheel.choujiangJiangliDone(1);
    EXPECT_EQ(
        Prefs::GetString("waiwei_data"),
        R"({"choujiangCount":50,"choujiangTime":"2026-03-02T10:00:00","gotJianglis":[false,true,false]})");
    EXPECT_TRUE(wheel.canChoujiang());
    EXPECT_EQ(wheel.choujiangTimesLeft(), 0);

    Clock::Advance(15 * 3600);
    EXPECT_TRUE(wheel.canChoujiang());
    wheel.readData();
    EXPECT_EQ(wheel.choujiangTimesLeft(), 50);
    EXPECT_FALSE(wheel.isChoujiangJiangliDone(1));
}

TEST_F(Stores, ADamagedWheelStateReadsAsASoundOne) {
    const std::pair<const char*, int> drawsLeft[] = {{R"({"choujiangCount":7,"gotJianglis":[true]})", 43},
                                                     {R"({"choujiangCount":7,"got)", 50},
                                                     {R"({"choujiangCount":"7"})", 50},
                                                     {R"({"choujiangCount":-2147483648})", 50},
                                                     {R"({"choujiangCount":2147483647})", 0}};
    for (const auto& [stored, left] : drawsLeft) {
        Prefs::SetString("waiwei_data", stored);
        HongbaoDataSave::inst().readData();
        EXPECT_EQ(HongbaoDataSave::inst().choujiangTimesLeft(), left) << stored;
        EXPECT_FALSE(HongbaoDataSave::inst().isChoujiangJiangliDone(2)) << stored;
    }
}

TEST_F(Stores, AGuideIsRememberedOnlyWithTheCashLayerOn) {
    HongbaoDataSave::inst().doGuideDone(GuidePos::Choujiang);
    EXPECT_FALSE(HongbaoDataSave::inst().isGuideDone(GuidePos::Choujiang));
    screens.cashOn = true;
    HongbaoDataSave::inst().doGuideDone(GuidePos::Choujiang);
    EXPECT_EQ(Prefs::GetInt("guideChoujiang"), 1);
}

TEST_F(Stores, TheDividendTableCoversEveryDayWithNamesAndPictures) {
    Node::Create("Config").Add<CarvellaConfig>();
    Step();
    for (int day = 1; day <= 31; ++day) {
        ASSERT_TRUE(CarvellaConfig::GetFenhongs(day)) << day;
        for (const std::string& winner : CarvellaConfig::GetFenhongs(day)->GetMingDan()) {
            EXPECT_TRUE(CarvellaConfig::GetNames(ParseInt(winner).value())) << winner;
            EXPECT_TRUE(Sprite::Exists("Heads/head" + winner)) << winner;
        }
    }
    EXPECT_FALSE(CarvellaConfig::GetFenhongs(32));
}

}  // namespace
