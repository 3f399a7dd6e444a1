/*
 * Checks that the framework's services work on the game's own canvas. The canvas manager has to
 * control the node that holds the game's panels, and a spawned pop-up has to be placed under that
 * node, show its text and leave by itself.
 */
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/events/service_locator.h"
#include "framework/widgets/appearing_ui_element.h"
#include "framework/widgets/canvas_manager.h"
#include "framework/widgets/ui_element_spawner.h"
#include "game/screens/canvas_panels_ui_handler.h"
#include "game/support/level_test.h"

namespace {

using Ferrobin::Framework::ICanvasManager;
using Ferrobin::Framework::UI::AppearingUIElement;
using Ferrobin::Framework::UI::IUIElementSpawner;

using Ferrobin::Framework::TryGetService;

using FrameworkScreens = LevelTest;

TEST_F(FrameworkScreens, TheSwitcherKnowsTheGameScreensAndAPopUpFloatsOverThemAndGoes) {
    ICanvasManager* canvases = nullptr;
    IUIElementSpawner<AppearingUIElement>* popUps = nullptr;
    ASSERT_TRUE(TryGetService(canvases));
    ASSERT_TRUE(TryGetService(popUps));
    const Node& mainCanvas = Find<CanvasPanelsUIHandler>()->GetNode();
    ASSERT_TRUE(canvases->ControlledCanvas());
    EXPECT_EQ(&canvases->ControlledCanvas()->GetNode(), &mainCanvas);

    int gone = 0;
    const Ref<AppearingUIElement> popUp =
        popUps->Spawn(0.5f, 0.5f, "Great!", {Owner::Process(), [&gone] { ++gone; }});
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->GetNode().Parent().Get(), &mainCanvas);
    EXPECT_EQ(popUp->GetNode().GetInChildren<Label>()->Text(), "Great!");
    StepSeconds(1);
    EXPECT_TRUE(popUp->GetNode().IsActive());
    StepSeconds(1);
    EXPECT_EQ(gone, 1);
    // The reference is tested first, because the pop-up may by then be destroyed or merely
    // inactive, and both will do.
    EXPECT_FALSE(popUp && popUp->GetNode().IsActive());
}

}  // namespace
