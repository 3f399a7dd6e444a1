#include "game/swipe/cutting_ui.h"

#include "engine/ui/ui_rect.h"
#include "game/scene_names.h"
#include "game/support/level_test.h"

namespace {

class SwipeVisuals : public LevelTest {
protected:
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
    for (const int expected : {1, 2, 3, 4, 0, 1}) {
        Press(OnScreen({-3, -1}));
        const Ref<Node> knife = world.cutting->GetCurrentWeapon();
        EXPECT_EQ(knife->Name(), Format("CuttingWeapon_{0}", expected));
        MoveTo(OnScreen({3, -1}));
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
    events->Send(LevelFailedEvent());
    Step(3);
    EXPECT_FALSE(world.cutting->Scissors->IsActive());
    EXPECT_FALSE(world.cutting->GetCurrentWeapon()->IsActive());
}

}  // namespace
