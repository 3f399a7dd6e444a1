/*
 * Drives buttons, pop-ups, the progress bar, score labels and single-instance templates on one
 * screen node, using simulated pointer input and stepped time. The fixture gives that node the hit
 * tester, canvas and canvas manager the widgets rely on. One shared listener raises a counter both
 * for the play request event and for a finished pop-up, so a test reads the same number whichever
 * of them it looks at.
 */
#include "engine/render/camera.h"
#include "engine/ui/hit_tester.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/progress/score_manager.h"
#include "framework/widgets/appearing_ui_element.h"
#include "framework/widgets/current_progress_ui.h"
#include "framework/widgets/game_button.h"
#include "framework/widgets/non_drawing_graphic.h"
#include "framework/widgets/scene_objects.h"
#include "framework/widgets/score_labels.h"
#include "framework/widgets/ui_element_spawner.h"
#include "support/framework_test.h"

using namespace Ferrobin::Framework;
using namespace Ferrobin::Framework::UI;
using Action = AppearingUIElement::Action;

namespace {

class WidgetsTest : public FrameworkTest {
protected:
    WidgetsTest() {
        screen.Add<HitTester>();
        canvases.controlledCanvasComponent = canvas;
        events->Connect(Events::GenericGameEvents::PlayGameRequest, count);
    }

    Label& AddLabel() { return screen.AddChild("Label").Add<Label>(); }

    /// Appears for 1 s, stays for 1 s and disappears for 1 s.
    static void BuildPopUp(Node& root) {
        auto& element = root.Add<AppearingUIElement>();
        element.uiComponent = root.Add<Label>("own");
        element.rectTransform = UiRect::Of(root).Place(Anchor::BottomLeft, {0, 0}, {100, 40});
        // Positions are fractions of the canvas, which is 720 by 1280 here: this one gives (360,
        // 320), and {1, 1} below is the upper right corner. Anchoring at the bottom left makes the
        // anchored position equal to those canvas coordinates.
        element.spawnPositionDecimal = {0.5f, 0.25f};
        element.appears = {Action::Scale, Action::Fade};
        element.disappears = {Action::Move};
        element.disappearToPositionDecimal = {1, 1};
    }

    // Members are initialised in the order they are declared, so the node has to come before the
    // components added to it.
    Node& screen = Node::Create("Screen");
    Canvas& canvas = screen.Add<Canvas>();
    CanvasManager& canvases = screen.Add<CanvasManager>();
    int calls = 0;
    const Listener<> count{Owner::Process(), [this] { ++calls; }};
    const Vec2 middle{360, 640};
    const Vec2 outside{10, 10};
};

TEST_F(WidgetsTest, AGameButtonSendsOnlyWhenReleasedOverItself) {
    Node& node = screen.AddChild("Button");
    auto& button = node.Add<GameButton>();
    button.buttonGraphics = node.Add<Image>();
    button.buttonTransform = UiRect::Of(node);
    button.buttonTextTransform = UiRect::Of(node.AddChild("Text")).Stretch();
    Step();

    Press(middle);
    EXPECT_EQ(button.buttonGraphics->color, button.pressedColor);
    EXPECT_EQ(button.buttonTextTransform->OffsetMax().y, -15);
    // Leaving with the pointer held restores the normal colour, and a release out there sends
    // nothing.
    MoveTo(outside);
    EXPECT_EQ(button.buttonGraphics->color, button.normalColor);
    Release();
    EXPECT_EQ(calls, 0);

    // Leaving does not cancel the press: coming back before the release still sends the event,
    // once.
    Press(middle);
    MoveTo(outside);
    MoveTo(middle);
    Release();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(button.buttonTextTransform->OffsetMax().y, 0);
}

TEST_F(WidgetsTest, AnEventButtonOnAnInvisibleAreaSendsWhereverItIsReleased) {
    Node& node = screen.AddChild("Area");
    node.Add<NonDrawingGraphic>();
    node.Add<GameEventButton>();
    Step();
    Press(middle);
    // Unlike the GameButton above, this button sends even though the release happens away from it.
    MoveTo(outside);
    Release();
    EXPECT_EQ(calls, 1);
}

TEST_F(WidgetsTest, APooledPopUpPlaysItsPhasesAndStartsAfreshWhenReused) {
    GenericUIElementSpawner<AppearingUIElement> spawner({"PopUp", BuildPopUp}, canvases, "Test");
    const Ref<AppearingUIElement> element = spawner.Spawn(0, 0, "Hello", count);
    Node& node = element->GetNode();
    // Zero for both coordinates means the template's own spawn position, so this is (0.5 * 720,
    // 0.25 * 1280).
    EXPECT_EQ(element->rectTransform->AnchoredPosition(), Vec2(360, 320));
    EXPECT_EQ(node.Get<Label>()->Text(), "Hello");
    EXPECT_EQ(node.LocalScale().x, 0);

    // At 1.5 s the pop-up is in its staying phase, fully scaled and opaque. At 2.9 s it is close
    // to the end of its move towards y = 1280, and the callback must not have run yet. At 3.2 s
    // all three phases are over.
    StepSeconds(1.5f);
    EXPECT_EQ(node.LocalScale().x, 1);
    EXPECT_NEAR(element->uiComponent->color.a, 1, 0.01f);
    StepSeconds(1.4f);
    EXPECT_GT(element->rectTransform->AnchoredPosition().y, 1200);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node.IsActive());

    // A world position needs a camera to be turned into a canvas position; a point straight ahead
    // lands in the middle. The spawner hands back the same element, with its alpha reset to 0.
    canvas.camera = Node::Create("Camera").Add<Camera>();
    EXPECT_EQ(spawner.Spawn(Vec3(0, 0, 10), std::nullopt), element);
    EXPECT_EQ(element->rectTransform->AnchoredPosition(), middle);
    EXPECT_EQ(element->uiComponent->color.a, 0);
    StepSeconds(3.2f);
    EXPECT_FALSE(node.IsActive());
    // The second spawn passed no listener, so an unchanged count shows that the one from the first
    // spawn was not kept.
    EXPECT_EQ(calls, 1);
}

TEST_F(WidgetsTest, WithoutAPoolPopUpsAreDestroyedAndWithoutACanvasNoneIsMade) {
    GenericUIElementSpawner<AppearingUIElement> spawner({"PopUp", BuildPopUp}, canvases, "");
    const Ref<AppearingUIElement> element = spawner.Spawn(0, 0.5f, "Hello");
    // One coordinate other than zero is enough for both to be taken literally: (0 * 720, 0.5 *
    // 1280).
    EXPECT_EQ(element->rectTransform->AnchoredPosition(), Vec2(0, 640));
    StepSeconds(3.2f);
    // The reference turns false because the element is really destroyed, where the pooled one was
    // only deactivated.
    EXPECT_FALSE(element);

    screen.Destroy();
    Step();
    const int nodes = Node::LiveCount();
    EXPECT_FALSE(spawner.Spawn(0, 0, "Hello"));
    // An equal node count shows that the spawner gives up before it builds anything from the
    // template.
    EXPECT_EQ(Node::LiveCount(), nodes);
    EXPECT_EQ(Logged("No canvas to spawn"), 1);
}

TEST_F(WidgetsTest, TheProgressMarkerStaysOnItsBar) {
    Node& bar = screen.AddChild("Bar");
    auto& widget = bar.Add<CurrentProgressUI>();
    widget.currentLevel = AddLabel();
    widget.nextLevel = AddLabel();
    widget.horizontalLine = UiRect::Of(bar).SetSize({200, 10});
    widget.progressMarker = UiRect::Of(bar.AddChild("Marker")).SetSize({20, 20});
    progress->InitProgress(4, 0, 1);
    Step();
    EXPECT_EQ(widget.currentLevel->Text(), "LEVEL 4");
    EXPECT_EQ(widget.nextLevel->Text(), "5");

    // The marker's travel is the bar's width less its own, 200 - 20 = 180, starting at -100. So
    // 0.5 gives -100 + 90 = -10, while -1 and 2 are held at the ends, -100 and 80.
    for (const auto& [value, x] : {std::pair(-1.0f, -100), {0.5f, -10}, {2.0f, 80}}) {
        progress->SetProgress(value);
        EXPECT_EQ(widget.progressMarker->GetNode().LocalPosition().x, x);
    }
}

TEST_F(WidgetsTest, ScoreLabelsSleepWhileDisabledAndCatchUp) {
    IScoreManager* score = nullptr;
    TryGetService(score);
    Label& current = AddLabel();
    Label& high = AddLabel();
    current.GetNode().Add<CurrentScoreUI>().text = current;
    high.GetNode().Add<HighScoreUI>().text = high;
    Step();
    const auto shown = [&] { return current.Text() + "/" + high.Text(); };

    // Lowering the current score leaves the high score alone, hence 7 and 9, whereas setting 20
    // later raises both.
    score->IncreaseScore(9);
    score->DecreaseCurrentScore(2);
    EXPECT_EQ(shown(), "7/9");
    screen.SetActive(false);
    score->SetCurrentScore(20);
    EXPECT_EQ(shown(), "7/9");
    // Enabling must refresh the texts at once, because the change to 20 was missed while the
    // labels were inactive.
    screen.SetActive(true);
    EXPECT_EQ(shown(), "20/20");
    EXPECT_EQ(Logged("connected to EventManager"), 0);
}

TEST_F(WidgetsTest, OnlyTheFirstInstanceOfATemplateEverLives) {
    const Template recipe{"Once", [](Node& root) {
                              root.Add<OnlyOneInstanceOfThisTemplate>().templateName = "once";
                              root.AddChild("Child").SetActive(false);
                          }};
    Node& first = Instantiate(recipe);
    // The template leaves its child inactive, so an active child shows that this instance was
    // accepted.
    EXPECT_TRUE(first.Child(0).IsActive());
    first.Destroy();
    Step();
    // The first instance is already gone, so the name must be remembered beyond the life of the
    // object that claimed it.
    EXPECT_TRUE(Instantiate(recipe).IsDoomed());
}

}  // namespace
