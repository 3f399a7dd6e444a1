/*
 * Drives the exit dialog with the back key and checks when it opens, what cancelling it does, and
 * that a reload beneath it leaves time running. The fixture puts its own cash layer behind the
 * game's port; tests steer it through two flags and read the outcome from the log. The last test
 * sends advert events straight to the event manager and counts the calls that follow.
 */
#include "game/screens/quit_ui.h"

#include "game/knives/knife_unlock.h"
#include "game/port.h"
#include "game/scene_names.h"
#include "game/support/level_test.h"
#include "services/adverts/event_manager.h"

namespace {

struct CashLayer : GamePort {
    bool IsCashOn() override { return on; }
    bool IsGuideShown() override { return guideShown; }

    bool on = false;
    bool guideShown = false;
};

class ExitDialog : public LevelTest {
protected:
    ExitDialog() {
        GamePort::Connect(cash);
        Step(10);
    }

    static bool IsOpen() { return Find<QuitUI>()->IsQuit(); }

    bool CancelOpensStrip() {
        Hit(Key::Escape);
        const int before = Logged("SetHT:True");
        Tap("Quit/Window/Cancel");
        return Logged("SetHT:True") > before;
    }

    // Being static, it is shared by the tests of this fixture, so a flag that is raised must be
    // lowered again before the test ends.
    static inline CashLayer cash;
};

TEST_F(ExitDialog, LeavesTheBackKeyToAGuideAndToTheKit) {
    for (bool* other : {&cash.guideShown, &cash.on}) {
        *other = true;
        Hit(Key::Escape);
        EXPECT_FALSE(IsOpen());
        *other = false;
    }
    Hit(Key::Escape);
    EXPECT_TRUE(IsOpen());
}

TEST_F(ExitDialog, GivesTheStripBackOnlyToTheBareHomeView) {
    EXPECT_TRUE(CancelOpensStrip());

    // Every case below puts another screen over the home view; the first two are closed again
    // before the next begins.
    Tap("SettingsButton");
    EXPECT_FALSE(CancelOpensStrip());
    Tap("Card/CloseButton");

    const Ref<KnifeUnlock> unlock = Find<KnifeUnlock>();
    unlock->DisableObjectsWhenUnlockScreen.clear();
    unlock->StartUnlocking(unlock->GetLockedKnives().front());
    StepSeconds(0.3f);
    EXPECT_FALSE(CancelOpensStrip());
    Tap("LooseItButton");

    Tap("ButStartGame");
    EXPECT_FALSE(CancelOpensStrip());
}

TEST_F(ExitDialog, AReloadUnderItDoesNotLeaveTheGameFrozen) {
    Hit(Key::Escape);
    Scenes::Load(GameplaySceneIndex);
    Step(2);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ExitDialog, AnswersTheAdvertEventsOncePerScene) {
    // The scene has already been loaded by the base constructor, so this is its second load. A
    // handler surviving from the first would double the counts below.
    Start();
    logLines.clear();
    Zt::EventManager& cashEvents = Zt::EventManager::eventManager;
    cashEvents.DispatchEvent("OPENYUANS");
    EXPECT_EQ(Logged("OpenYsAd"), 1);
    cashEvents.DispatchEvent("OPENYUANS", false);
    EXPECT_EQ(Logged("CloseAd : load_msg"), 1);
    cashEvents.DispatchEvent("PUSHITEM", true);
    EXPECT_EQ(Logged("SetHT:True"), 1);
    // Without an argument the handler's cast finds no value, and its exception reaches the sender.
    EXPECT_THROW(cashEvents.DispatchEvent("PUSHITEM"), std::bad_any_cast);
}

}  // namespace
