#include "engine/audio/audio.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "services/sdk/ad_manager.h"
#include "services/sdk/android_bridge.h"
#include "services/sdk/net_cash_manager.h"
#include "services/services_test.h"

using namespace Qm;
using testing::ElementsAre;

namespace {

class Facade : public ServicesTest {
protected:
    void OpenAd() {
        const auto note = [this](ADResult result, const ADParam&) { results.push_back(result); };
        ADManager::Instance().OpenAd("mission_tkvo", {Owner::Process(), note});
    }

    static UiRect& MakeSlot() {
        Node& canvas = Node::Create("Canvas");
        canvas.Add<Canvas>().SetReferenceResolution({720, 1280});
        return UiRect::Of(canvas.AddChild("Slot")).Place(Anchor::TopLeft, {20, -100}, {300, 100});
    }

    std::vector<ADResult> results;
};

TEST(ADParam, ReadsShortAndMalformedReplies) {
    const ADParam param("mission_tkvo#true#35");
    EXPECT_EQ(param.GetResult(), ADResult::Success);
    EXPECT_EQ(param.GetEcpm(), 35);
    EXPECT_EQ(param.GetSid(), "");
    EXPECT_EQ(ADParam("p#true#1#s#a#o#t#extra").GetTradeId(), "t");
    for (const char* reply : {"", "p", "p#false#", "p#yes#lots", "p##99999999999"}) {
        EXPECT_EQ(ADParam(reply).GetResult(), ADResult::Failed) << reply;
        EXPECT_EQ(ADParam(reply).GetEcpm(), 0) << reply;
    }
}

TEST_F(Facade, SoundPausesUntilTheAdvertsOwnReplyEvenWhenOpenedTwice) {
    OpenAd();
    OpenAd();
    Reply("ADManager", "VideoCallBack", "other#true");
    EXPECT_TRUE(Audio::IsPaused());

    Reply("ADManager", "VideoCallBack", "mission_tkvo#true#35");
    Reply("ADManager", "VideoCallBack", "mission_tkvo#true#35");
    EXPECT_FALSE(Audio::IsPaused());
    EXPECT_THAT(results, ElementsAre(ADResult::Success, ADResult::Success));
}

TEST_F(Facade, AnAdvertThatIsNotReadyIsReportedAtOnce) {
    phone.answers["isAdReady"] = false;
    OpenAd();
    EXPECT_THAT(results, ElementsAre(ADResult::NotReady));
    EXPECT_THAT(phone.CallsTo("openAd"), ElementsAre());
    EXPECT_FALSE(Audio::IsPaused());
}

TEST_F(Facade, ACallbackMayOpenItsPlacementAgain) {
    ADManager::Instance().OpenAd("mission_tkvo",
                                 {Owner::Process(), [this](ADResult, const ADParam&) { OpenAd(); }});
    Reply("ADManager", "VideoCallBack", "mission_tkvo#true");
    Reply("ADManager", "VideoCallBack", "mission_tkvo#false");
    EXPECT_THAT(results, ElementsAre(ADResult::Failed));
}

TEST_F(Facade, ANativeAdvertOpensOnceWhenReadyInPixelsFromTheTopLeft) {
    Screen::SetSize(1080, 1920);
    phone.answers["isAdReady"] = false;
    UiRect& slot = MakeSlot();
    ADManager& adverts = ADManager::Instance();
    adverts.OpenYsAdWhenReady(slot, "strip");
    adverts.OpenYsAdWhenReady(slot, "strip");
    adverts.OpenYsAdWhenReady(slot, "closed");
    adverts.CloseAd("closed");
    phone.answers["isAdReady"] = true;
    StepSeconds(3);
    EXPECT_THAT(phone.CallsTo("openYsAd"), ElementsAre(PhoneArguments{"strip", 450, 150, 30, 150}));
}

TEST_F(Facade, AWaitWhoseRectangleIsGoneGivesWayToTheNextScenes) {
    phone.answers["isAdReady"] = false;
    UiRect& old = MakeSlot();
    ADManager::Instance().OpenYsAdWhenReady(old, "strip");
    old.GetNode().Destroy();
    Step();
    ADManager::Instance().OpenYsAdWhenReady(MakeSlot(), "strip");
    phone.answers["isAdReady"] = true;
    StepSeconds(3);
    EXPECT_EQ(phone.CallsTo("openYsAd").size(), 1u);
}

TEST_F(Facade, CashRepliesAreSplitInThreeAndRoutedByAction) {
    std::vector<std::string> replies;
    const auto note = [&](bool success, const std::string&, const std::string& description) {
        replies.push_back(Format("{0}:{1}", success, description));
    };
    NetCashManager::Instance().NetCashLogin({Owner::Process(), note});
    for (const char* text : {"0#guest_login#", "1#guest_login#a#b", "0#other#c", ""}) {
        Reply("NetCashManager", "GetNetCashInfoCallBack", text);
    }
    EXPECT_THAT(replies, ElementsAre("True:", "False:a#b"));
}

TEST_F(Facade, TheBridgeNeedsAnActivity) {
    Phone::Connect(nullptr);
    EXPECT_THROW(AndroidBridge::Instance(), std::runtime_error);
    Phone::Connect(&phone);
    phone.answers["GetCash"] = "1";
    EXPECT_EQ(AndroidBridge::Instance().CallFun<std::string>("GetCash"), "1");
}

}  // namespace
