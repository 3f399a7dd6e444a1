#include "standins/phone/stand_in_phone.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/failures.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_tester.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui_input.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Ne;
using testing::Not;
using testing::StartsWith;
using testing::VariantWith;

namespace {

struct Manager : Component, IPhoneReceiver {
    explicit Manager(std::vector<std::string>& inbox) : replies(inbox) {}

    void OnPhoneMessage(std::string_view method, const std::string& text) override {
        replies.push_back(std::string(method) + " " + text);
    }

    std::vector<std::string>& replies;
};

class StandInPhoneTest : public EngineTest {
protected:
    StandInPhoneTest() {
        for (const char* name : {"ADManager", "SocialManager", "NetCashManager"}) {
            Node::Create(name).Add<Manager>(replies).GetNode().KeepAcrossScenes();
        }
        phone.emplace(PhoneOptions());
    }

    void Call(std::string_view method, const PhoneArguments& arguments = {}) {
        Phone::Call(method, arguments);
        Step();
    }

    /// False when no such control is within reach. Leaves time for the reply.
    bool Tap(std::string_view path) {
        for (const auto& control : Inspection::Controls()) {
            if (control.node->Path() != path) continue;
            Click(control.rect.Center());
            Step();
            return true;
        }
        return false;
    }

    static std::optional<Rect> Shown(std::string_view words) {
        for (const auto& shown : Inspection::Texts()) {
            if (shown.text.find(words) != std::string::npos) return shown.rect;
        }
        return std::nullopt;
    }

    static Node& AddGameButton(Vec2 corner, Vec2 size) {
        Node& canvas = Node::Create("Game").Add<Canvas>().GetNode();
        canvas.Add<HitTester>();
        Node& button = canvas.AddChild("Play").Add<Button>().GetNode();
        button.Add<Image>(Colors::Red).GetRect().Place(Anchor::BottomLeft, corner, size);
        return button;
    }

    std::vector<std::string> TakeReplies() { return std::exchange(replies, {}); }

    std::vector<std::string> replies;
    std::optional<StandInPhone> phone;
};

TEST_F(StandInPhoneTest, SettingsReplaceItsAnswersButNotTheirTypes) {
    EXPECT_EQ(Phone::Ask<std::string>("GetCash"), "1");
    EXPECT_THAT(Phone::Ask<std::string>("getChannel"), testing::HasSubstr("hongbao"));

    phone.emplace(PhoneOptions{.answers = {{"GetCash", "0"}, {"getRedPacket", 2}}});
    EXPECT_EQ(Phone::Ask<std::string>("GetCash"), "0");
    EXPECT_EQ(Phone::Ask<float>("getRedPacket"), 2);
    EXPECT_THROW(phone.emplace(PhoneOptions{.answers = {{"ISWECHAT", "true"}}}), FatalError);
}

TEST_F(StandInPhoneTest, OutOfTheBoxItIsAReleaseBuildWithCashOn) {
    const std::pair<const char*, PhoneValue> switches[] = {
        {"GetCash", std::string("1")}, {"LOGENABLED", true},     {"ISWECHAT", false},
        {"ISADDEBUG", false},          {"ISTIXIANDEBUG", false}, {"isSupportExit", false},
    };
    for (const auto& [method, expected] : switches) EXPECT_EQ(Phone::Call(method), expected) << method;
    EXPECT_THAT(Phone::Call("getChannel"), VariantWith<std::string>(HasSubstr("hongbao")));
    EXPECT_THAT(Phone::Call("getPrjid"),
                VariantWith<std::string>(AllOf(Not(IsEmpty()), Ne(std::string("804157")))));
}

TEST_F(StandInPhoneTest, RecordsTheLatestCalls) {
    for (int i = 0; i < 10'000; ++i) Phone::Call("shockPhone");
    const PhoneCall event{"TJCustomEvent", {"id", PhoneMap{{"key", "value"}}}};
    Phone::Call(event.method, event.arguments);

    const std::vector<PhoneCall> calls = phone->TakeCalls();
    EXPECT_LT(calls.size(), 10'000u);
    EXPECT_EQ(calls.back(), event);
    EXPECT_THAT(phone->TakeCalls(), IsEmpty());
}

TEST_F(StandInPhoneTest, ARewardTakesThreeSecondsInWhichTheGameWaits) {
    AddGameButton({0, 0}, {100, 100});
    Phone::Call("openAd", {"sign_tkvo"});
    const double before = Time::Unscaled();
    Step(179);
    EXPECT_FALSE(Tap("Phone/Accept"));
    EXPECT_FALSE(Tap("Game/Play"));
    Input::Post(HostInput::KeyChange{Key::R, true});
    Step();
    EXPECT_FALSE(Input::KeyPressed(Key::R));
    EXPECT_EQ(Time::Unscaled(), before);

    ASSERT_TRUE(Tap("Phone/Accept"));
    EXPECT_THAT(replies, ElementsAre("VideoCallBack sign_tkvo#true#35#1#standin#video#1"));
    EXPECT_GT(Time::Unscaled(), before);
    EXPECT_TRUE(Tap("Game/Play"));
}

TEST_F(StandInPhoneTest, ClosingAnAdvertForfeitsTheRewardOnlyDuringTheCountdown) {
    Call("openAd", {"sign_tkvo"});
    ASSERT_TRUE(Tap("Phone/Decline"));
    Call("openAd", {"skin_tkvo"});
    StepSeconds(3);
    ASSERT_TRUE(Tap("Phone/Decline"));
    EXPECT_THAT(replies, ElementsAre(StartsWith("VideoCallBack sign_tkvo#false#"),
                                     StartsWith("VideoCallBack skin_tkvo#true#")));
}

TEST_F(StandInPhoneTest, DialogsQueueAndOutliveTheScene) {
    Scenes::Register({"Empty", [] {}});
    Call("openAd", {"level_win"});
    Call("openPrivacyPolicy");
    Call("openExitGame");
    Scenes::Load("Empty");
    Step();
    EXPECT_FALSE(Shown("隐私政策"));

    ASSERT_TRUE(Tap("Phone/Accept"));
    EXPECT_TRUE(Shown("隐私政策"));
    EXPECT_EQ(Time::Delta(), 0);
    Hit(Key::Escape);
    EXPECT_FALSE(Application::IsQuitRequested());
    ASSERT_TRUE(Tap("Phone/Accept"));
    EXPECT_TRUE(Application::IsQuitRequested());
}

struct BackKeyOpensExit : Component {
    void OnFrame() override {
        if (Input::KeyPressed(Key::Escape)) Phone::Call("openExitGame");
    }
};

TEST_F(StandInPhoneTest, OnePressOfTheBackKeyEitherOpensOrClosesADialog) {
    Node::Create("Game").Add<BackKeyOpensExit>();
    Step();
    Hit(Key::Escape);
    EXPECT_TRUE(Shown("退出游戏"));
    Hit(Key::Escape);
    EXPECT_FALSE(Shown("退出游戏"));
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(StandInPhoneTest, OnlyAnAcceptedLoginGivesAnIdentity) {
    phone.emplace(PhoneOptions{.avatarUrl = "http://host/a.png"});
    Call("login", {1});
    ASSERT_TRUE(Tap("Phone/Decline"));
    Call("getUserInfo", {1});
    EXPECT_THAT(TakeReplies(), ElementsAre("LoginCallBack false", "GetUserInfoCallBack #false"));

    Call("login", {1});
    ASSERT_TRUE(Tap("Phone/Accept"));
    Call("getUserInfo", {1});
    Call("netCashLogin");
    ASSERT_THAT(replies, ElementsAre("LoginCallBack true", testing::EndsWith("}#true"),
                                     StartsWith("GetNetCashInfoCallBack 0#guest_login#{")));
    const auto objectIn = [](const std::string& text) {
        return nlohmann::json::parse(text.begin() + text.find('{'), text.begin() + text.rfind('}') + 1);
    };
    EXPECT_EQ(objectIn(replies[1]).at("headimgUrl"), "http://host/a.png");
    EXPECT_NE(objectIn(replies[2]).at("data").at("userid"), "");
}

TEST_F(StandInPhoneTest, APolicyAnswersInTheNextFrameWithoutADialog) {
    const std::tuple<AdvertPolicy, LoginPolicy, bool, std::string> cases[] = {
        {AdvertPolicy::Reward, LoginPolicy::Accept, true, "true"},
        {AdvertPolicy::Skip, LoginPolicy::Refuse, true, "false"},
        {AdvertPolicy::None, LoginPolicy::Refuse, false, "false"},
    };
    for (const auto& [adverts, login, ready, result] : cases) {
        phone.emplace(PhoneOptions{.adverts = adverts, .login = login});
        EXPECT_EQ(Phone::Ask<bool>("isAdReady", {"item_tkvo"}), ready);
        Phone::Call("openAd", {"item_tkvo"});
        Phone::Call("login", {1});
        EXPECT_THAT(replies, IsEmpty());
        Step();
        EXPECT_THAT(TakeReplies(),
                    ElementsAre(StartsWith("VideoCallBack item_tkvo#" + result), "LoginCallBack " + result));
        EXPECT_THAT(Inspection::Texts(), IsEmpty());
    }
}

TEST_F(StandInPhoneTest, ANativeAdvertFillsItsAreaUnlessItWouldCoverAControl) {
    const Vec2 middle{300, 1280 - 200 - 50};
    AddGameButton({0, 0}, {720, 1280});
    Call("openYsAd", {"load_msg", 400, 100, 100, 200});
    Call("openYsAd", {"load_msg", 400, 100, 100, 200});
    ASSERT_EQ(Inspection::Texts().size(), 1u);
    EXPECT_LT(glm::distance(Shown("广告位")->Center(), middle), 2);
    EXPECT_EQ(UiInput::HitTest(middle)->Path(), "Game/Play");

    Node& inTheWay = AddGameButton({480, 1060}, {80, 80});
    Step();
    EXPECT_FALSE(Shown("广告位"));
    inTheWay.SetActive(false);
    Step();
    EXPECT_TRUE(Shown("广告位"));

    Call("closeAd", {"load_msg"});
    EXPECT_FALSE(Shown("广告位"));
}

TEST_F(StandInPhoneTest, NeitherTheBannerNorAToastHoldsTheGame) {
    Call("openAd", {"banner"});
    Call("showToast", {"hello"});
    EXPECT_LE(Shown("横幅").value().max.y, 40);
    EXPECT_TRUE(Shown("hello"));
    StepSeconds(4);
    EXPECT_FALSE(Shown("hello"));
}

}  // namespace
