/*
 * Checks what a swipe shows: the knife that follows the finger, the splashes, the row of counter
 * knives and the recording pointer. Tests start the scene, equip a knife where they need one, then
 * press, move and release at world points and look at the nodes. Swipes at y = -1 pass beneath the
 * hanging orange, so they show the visuals without cutting it.
 */
#include "game/swipe/cutting_ui.h"

#include "engine/ui/ui_rect.h"
#include "game/scene_names.h"
#include "game/support/level_test.h"

namespace {

class SwipeVisuals : public LevelTest {
protected:
    // The tag is what lets a test find the knives that are on show.
    void Equip() {
        world.cutting->ChangeWeapon({"Knife", [](Node& knife) {
                                         knife.SetTag(Tags::Weapon);
                                         knife.AddChild("Blade");
                                     }});
    }
};

TEST_F(SwipeVisuals, KnivesAreUsedInTurnAndPutAwayAfterTheSwipe) {
    Start();
    Equip();
    // The tools are numbered 0 to 4 and the first swipe takes number 1, so the fifth swipe wraps
    // round to 0 and the sixth is back at 1.
    for (const int expected : {1, 2, 3, 4, 0, 1}) {
        Press(OnScreen({-3, -1}));
        const Ref<Node> knife = world.cutting->GetCurrentWeapon();
        EXPECT_EQ(knife->Name(), Format("CuttingWeapon_{0}", expected));
        MoveTo(OnScreen({3, -1}));
        // Long enough for a delayed hiding from the previous release to strike the new tool, if it
        // still could.
        Step(8);
        EXPECT_TRUE(knife->IsActiveInHierarchy()) << "the last swipe's end must not hide this one's tool";
        EXPECT_NEAR(knife->Angle(), 270, 0.1);
        Release();
    }
    StepSeconds(0.5f);
    EXPECT_TRUE(FindAllWithTag(Tags::Weapon).empty());
}

TEST_F(SwipeVisuals, NoToolShowsForATouchOnAButtonOrOnceTheLevelHasStopped) {
    Start();
    Equip();
    Press(FindNode("RestartButton")->Get<UiRect>()->ScreenRect().Center());
    EXPECT_FALSE(world.cutting->Scissors->IsActive());
    MoveTo(OnScreen({0, 0}));
    Release();

    Press(OnScreen({-3, -1}));
    EXPECT_TRUE(world.cutting->Scissors->IsActive());
    // The finger is still down here: the tool has to vanish because the level ended, not because
    // of a release.
    events->Send(LevelFailedEvent());
    Step(3);
    EXPECT_FALSE(world.cutting->Scissors->IsActive());
    EXPECT_FALSE(world.cutting->GetCurrentWeapon()->IsActive());
}

TEST_F(SwipeVisuals, FruitSplashesButItsRopeDoesNot) {
    Start();
    const Node& stains = *world.cutting->splatter;
    // An orange of area 13.7 has a radius of about 2.1, so hanging at 2.4 it reaches down to about
    // 0.3 and y = 1 goes through it.
    Swipe({-3, 1}, {3, 1});
    EXPECT_TRUE(stains.Child(0).IsActive());
    // Recording begins after the fruit was cut. The one event then proves that the rope was really
    // hit, without which the missing stain would mean nothing.
    const auto cuts = Record<CutEvent>();
    CutRope();
    ASSERT_EQ(cuts->size(), 1u);
    EXPECT_FALSE(stains.Child(1).IsActive());
}

TEST_F(SwipeVisuals, EachSwipeSpendsTheLastOfTheCounterKnives) {
    std::vector<Ref<Node>> row;
    // Must be set before Start, whose load runs it.
    addToScene = [&] {
        for (int i = 0; i < 2; ++i) row.emplace_back(Node::Create("Knife"))->SetTag(Tags::CutKnifeCounter);
    };
    Start();
    // Two knives serve three swipes. The one added last goes first, and a swipe with none left
    // changes nothing.
    for (const int left : {1, 0, 0}) {
        Swipe({-3, -1}, {3, -1});
        StepSeconds(0.2f);
        EXPECT_EQ(std::ssize(FindAllWithTag(Tags::CutKnifeCounter)), left);
        EXPECT_FALSE(row.back());
    }
}

TEST_F(SwipeVisuals, TheRecordingPointerFollowsTheFingerAndMakesWayForTheKnife) {
    Start();
    Node& pointer = Node::Create("Pointer");
    world.cutting->UApointer = pointer;
    world.cutting->UA_enabled = true;
    world.cutting->UA_Knife = true;
    Press(OnScreen({-3, -1}));
    EXPECT_FALSE(pointer.IsActive());
    MoveTo(OnScreen({3, -1}));
    Release();
    StepSeconds(0.4f);
    EXPECT_TRUE(pointer.IsActive());
    EXPECT_LT(glm::distance(pointer.Position(), Vec3(3, -1, 0)), 0.05f);
}

TEST_F(SwipeVisuals, ALooseKnifeShowsBrieflyInTheMiddleOfTheSwipe) {
    Start();
    Equip();
    Press(OnScreen({-3, -1}));
    MoveTo(OnScreen({1, -2}));
    world.cutting->InstantiateWeapon();
    const Ref<Node> knife = FindNode("Knife");
    ASSERT_TRUE(knife);
    // Halfway between (-3, -1) and (1, -2) is (-1, -1.5).
    EXPECT_LT(glm::distance(knife->Position(), Vec3(-1, -1.5f, -3.2f)), 0.05f);
    StepSeconds(0.4f);
    EXPECT_FALSE(knife);
}

}  // namespace
