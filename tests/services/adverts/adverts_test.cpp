#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/banner_item.h"
#include "services/adverts/event_manager.h"
#include "services/adverts/yuans_ht_panel.h"
#include "services/services_test.h"

using testing::_;
using testing::ElementsAre;

namespace {

class Adverts : public ServicesTest {
protected:
    void OpenRewarded() { Zt::ADManager::Instance().OpenAd("mission_tkvo", Into(rewards)); }

    // Gets one entry per outcome, in order. An advert that never opened leaves none, which differs
    // from an entry of false.
    std::vector<bool> rewards;
};

TEST_F(Adverts, OnlyAnAdvertWatchedToTheEndCounts) {
    OpenRewarded();
    // The fields are parted by '#': the advert's name, whether it was watched to the end, and a
    // number that is stored as ECPMMISSION.
    Reply("ADManager", "VideoCallBack", "mission_tkvo#true#35");
    EXPECT_THAT(
        phone.TakeEvents(),
        ElementsAre("ad_video_cp1 onVideoPlay=mission_tkvo", "onVideoPlay pvrk_AD_mission_tkvo",
                    "ad_video_cp1 onVideoShow=mission_tkvo", "onVideoShow pvrk_AD_mission_tkvo",
                    "ad_video_cp1 onVideoFinish=mission_tkvo", "onVideoFinish pvrk_AD_mission_tkvo",
                    "ad_video_cp1 onVideoCompleted=mission_tkvo", "onVideoCompleted pvrk_AD_mission_tkvo"));
    EXPECT_EQ(Prefs::GetInt("ECPMMISSION"), 35);

    OpenRewarded();
    Reply("ADManager", "VideoCallBack", "mission_tkvo#false");
    // An advert broken off ends with the finish events; no onVideoCompleted follows.
    EXPECT_EQ(phone.TakeEvents().back(), "onVideoFinish pvrk_AD_mission_tkvo");
    EXPECT_THAT(rewards, ElementsAre(true, false));
    // Still 1 after two adverts, as the second was not watched to the end.
    EXPECT_EQ(Prefs::GetInt("VIDEOTRUE"), 1);
}

TEST_F(Adverts, NotReadyShowsAToastUnlessDebugGrantsTheReward) {
    phone.answers["isAdReady"] = false;
    OpenRewarded();
    EXPECT_THAT(screens.toasts, ElementsAre("广告准备中"));
    EXPECT_THAT(rewards, ElementsAre());

    // With debugging on, the reward is granted and counted though the phone is still not ready.
    // The stored number is then a fixed 10000, and openAd is never called.
    screens.adDebug = true;
    OpenRewarded();
    EXPECT_THAT(rewards, ElementsAre(true));
    EXPECT_EQ(Prefs::GetInt("VIDEOTRUE"), 1);
    EXPECT_EQ(Prefs::GetInt("ECPMMISSION"), 10000);
    EXPECT_THAT(phone.CallsTo("openAd"), ElementsAre());
}

TEST_F(Adverts, TheStripWaitsForItsAdvertAndARewardedOneClosesTheSlot) {
    Node& canvas = Node::Create("Canvas").Add<Canvas>().GetNode();
    YuansHTPanel& panel = canvas.Add<YuansHTPanel>();
    panel.Yuans = UiRect::Of(canvas.AddChild("Yuans"));
    panel.Ht = UiRect::Of(canvas.AddChild("Ht"));
    phone.answers["isAdReady"] = false;
    // Both strips are requested while no advert is ready. The answer then changes, and the time
    // that passes gives them a chance to try again. By the end each slot has opened exactly once,
    // and only load_msg has been closed.
    YuansHTPanel::SetHT(true);
    YuansHTPanel::SetYuans(true);
    phone.answers["isAdReady"] = true;
    StepSeconds(1.1f);
    OpenRewarded();

    // Matches the slot's name and leaves the other four arguments open.
    const auto placed = [](const char* name) { return ElementsAre(PhoneValue(name), _, _, _, _); };
    EXPECT_THAT(phone.CallsTo("openYsAd"), ElementsAre(placed("load_msg"), placed("mini_video")));
    EXPECT_THAT(phone.CallsTo("closeAd"), ElementsAre(PhoneArguments{"load_msg"}));
}

TEST_F(Adverts, TheBannerStripFollowsTheDisplayDensity) {
    // Set before the strip is made, because its size is checked after a single frame.
    phone.answers["getDisplayDensity"] = 3.0f;
    Node& strip = Node::Create("Strip");
    strip.Add<BannerItem>().bannerItem = UiRect::Of(strip);
    Step();
    EXPECT_EQ(UiRect::Of(strip).Size(), Vec2(720, 150.5f));
}

TEST(CashEvents, AListenerIsHeldOnceAndMayLeaveDuringADispatch) {
    Zt::EventManager events;
    std::string heard;
    // The payload must hold a char, or the cast throws; both dispatches below send one.
    const Zt::Event_CallBack a{Owner::Process(),
                               [&](const std::any& payload) { heard += std::any_cast<char>(payload); }};
    const Zt::Event_CallBack b{Owner::Process(), [&](const std::any&) {
                                   heard += 'b';
                                   events.RemoveAllEvent();
                               }};
    // The second `a` adds no second entry. The result "ba" shows `b` heard first, and `a` still
    // hearing the dispatch under way although `b` has just removed all listeners.
    for (const auto& listener : {a, b, a}) events.AddEventListener("E", listener);
    events.DispatchEvent("E", 'a');
    events.AddEventListener("E", a);
    // Takes `a` out again, so the 'x' below reaches nobody and is missing from the result.
    events.RemoveEventListener("E", a);
    events.DispatchEvent("E", 'x');
    EXPECT_EQ(heard, "ba");
}

}  // namespace
