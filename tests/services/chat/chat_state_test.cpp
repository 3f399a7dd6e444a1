#include <limits>
#include <set>

#include "services/chat/hongbao_config_data.h"
#include "services/services_test.h"

using testing::ElementsAre;

namespace {

using Data = HongBaoConfigData;

class ChatState : public ServicesTest {
protected:
    static void StartFeeds() { Data::InItStart(Node::Create("Kit").Add<Component>()); }
};

TEST_F(ChatState, TheFirstRunSeedsShortFeedsThatRollAtTheirCapacity) {
    Data::InItConfig();
    StartFeeds();
    EXPECT_EQ(Data::GetWorldList.size(), 10u);
    EXPECT_EQ(Data::worldNumber(), 10);
    EXPECT_EQ(Data::cityNumber(), 5);
    std::string kinds;
    for (const WCNameConfig& line : Data::GetCityList) kinds += line.chatType == Chat::CHAT ? 't' : 'E';
    EXPECT_EQ(kinds, "EtEEtEtEtE");

    StepSeconds(2.9f);
    EXPECT_EQ(Data::GetCityList.size(), 10u);
    StepSeconds(2.2f);
    EXPECT_EQ(Data::GetCityList.size(), 11u);

    StepSeconds(250);
    EXPECT_EQ(Data::GetCityList.size(), 50u);
    EXPECT_EQ(Data::GetWorldList.size(), 10u);
    EXPECT_EQ(Data::GetListEnd(Data::GetWorldList).id, 16);
    EXPECT_EQ(screens.worldPosts, 7);
    EXPECT_GT(screens.rewardSounds, 0);
    EXPECT_EQ(screens.rewardSounds, Data::CityHongBaoNum() / 5);
    EXPECT_EQ(Logged("超出字典"), 0);
}

TEST_F(ChatState, MembersTakeTurnsAndOneClaimOpensAllTheirLines) {
    Prefs::SetString("SHOUCI", "1");
    Data::InItConfig();
    Data::wcNameConfig.erase(Data::wcNameConfig.find(8), Data::wcNameConfig.end());
    Data::isUpdateWordData = true;
    StartFeeds();
    EXPECT_EQ(screens.worldPosts, 0);
    EXPECT_EQ(Data::cityNumber(), 50);

    Data::SetCityListIsUnlock(Data::GetCityList.at(2));
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Data::GetCityList.at(i).id, i % 7 + 1);
        EXPECT_EQ(Data::GetCityList[i].isUnlock, i % 7 == 2);
    }
    Data::SetCityNumber(999);
    StepSeconds(6);
    EXPECT_EQ(Data::cityNumber(), 999);
}

TEST_F(ChatState, WithoutMembersNothingIsPosted) {
    StartFeeds();
    StepSeconds(41);
    EXPECT_EQ(screens.worldPosts + screens.cityPosts, 0);
    EXPECT_TRUE(Data::GetCityList.empty());
}

TEST_F(ChatState, EveryMemberHasAPicture) {
    Data::InItConfig();
    EXPECT_GE(Data::WcNameConfigCount(), 30);
    for (int id = 1; id <= Data::WcNameConfigCount(); ++id)
        EXPECT_TRUE(Data::GetWCNameConfig(id).icon()) << id;
}

TEST_F(ChatState, TheBalanceIsWholeFenFiniteAndHidesTheKitAtTheLimit) {
    for (const char* damaged : {"lots", "nan", "1e999"}) {
        Prefs::SetString("ALLMONEY", damaged);
        EXPECT_EQ(Data::AllMoney(), 0) << damaged;
    }
    Prefs::SetString("ALLMONEY", "12.346");
    EXPECT_EQ(Data::AllMoney(), 12.35);

    std::vector<double> announced;
    Data::UpdateAllMoney.Add({Owner::Process(), [&] { announced.push_back(Data::AllMoney()); }});
    Data::SetAllMoney(std::numeric_limits<double>::infinity());
    Data::SetAllMoney(97.99);
    EXPECT_FALSE(screens.kitHidden);
    Data::SetAllMoney(97.996);
    EXPECT_TRUE(screens.kitHidden);
    EXPECT_THAT(announced, ElementsAre(97.99, 98));
    EXPECT_EQ(Prefs::GetString("ALLMONEY"), "98.00");
}

TEST_F(ChatState, EnvelopesShrinkAsTheBalanceNearsTheLimit) {
    const struct {
        double balance, least, most;
        std::size_t amounts;
    } bands[] = {{64.99, 5, 13, 9},   {65, 0.8, 1.6, 81},     {75, 0.3, 0.7, 41},
                 {85, 0.01, 0.1, 10}, {97.99, 0.01, 0.01, 1}, {98, 0, 0, 1}};
    for (const auto& band : bands) {
        Data::SetAllMoney(band.balance);
        std::set<double> drawn;
        for (int i = 0; i < 3000; ++i) drawn.insert(Data::GetMoneyRange());
        EXPECT_EQ(*drawn.begin(), band.least) << band.balance;
        EXPECT_EQ(*drawn.rbegin(), band.most) << band.balance;
        EXPECT_EQ(drawn.size(), band.amounts) << band.balance;
    }
}

}  // namespace
