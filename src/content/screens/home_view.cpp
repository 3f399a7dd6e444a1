/*
 * Puts the start button on the main canvas and, separately, a swipe hint on a canvas of its own.
 * The button also owns a screen-sized area without a picture, whose release runs the button's own
 * click listeners, so a tap and a swipe end in the same handlers. BuildHomeView stores the button
 * in screens.panels, which must be set before the call.
 */
#include "content/screens/home_view.h"

#include "content/screens/game_screens.h"
#include "content/screens/screen_parts.h"
#include "content/theme/motion.h"
#include "engine/ui/see_through.h"
#include "framework/widgets/non_drawing_graphic.h"
#include "game/effects/ambient_effects.h"
#include "game/screens/canvas_panels_ui_handler.h"
#include "game/screens/game_buttons.h"
#include "game/screens/keep_tutorial_hidden.h"

using namespace Theme;

namespace {

/// From the middle of the screen, like the blender whose jug it sits in.
const Vec2 StartButtonCenter{0, -334};

/// Clicks the button when a press on this node ends, wherever the pointer is by then.
class ClickOnRelease final : public Component, public PointerUpHandler {
public:
    Ref<Button> button;

private:
    void OnPointerUp(const PointerEvent&) override { button->onClick(); }
};

/// A swipe across the field starts the level as well as cutting.
void AddSwipeArea(Button& start, Vec2 screenSize) {
    // Positions count from the start button's middle, so the button's own offset is undone: (0,
    // -334) plus (0, 334) is the middle of the screen.
    Node& area = Group(start.GetNode(), "Anywhere", At(-StartButtonCenter, screenSize));
    area.Add<Ferrobin::Framework::UI::NonDrawingGraphic>();
    area.Add<SeeThrough>();
    area.Add<GameStartButton>();
    area.Add<ClickOnRelease>().button = start;
}

}  // namespace

void BuildHomeView(Node& mainCanvas, GameScreens& screens) {
    Node& start = Group(mainCanvas, "ButStartGame", At(StartButtonCenter, {244, 88}));
    screens.startGame = WithFeedback(start.Add<Button>());
    AddSwipeArea(*screens.startGame, UiRect::Of(mainCanvas).Size());
    // Only the look is animated, since the start node is also the parent of the screen-wide area.
    Pulse(ButtonFace(start, "Look", Fill(), {.caption = "PLAY", .icon = "icons/play"}), 0.03f);

    start.Add<GameStart>();
    start.Add<GameStartButton>();
    screens.panels->ButStartGame = start;
}

void BuildFirstPlayOverlay() {
    Node& overlay = MakeCanvas(Node::Create("FirstPlayOverlay"), Order::Hud + 1);
    overlay.Add<KeepTutorialHidden>();

    // The hint's middle is at -244 and its foot at -273, which is 17 above the button's top edge
    // at -290.
    const Spot spot = At(StartButtonCenter + Vec2(0, 90), {400, 58});
    Node& hint = Plate(overlay, "Hint", spot, Palette::Ink.WithAlpha(0.82f), Pill).GetNode();
    Text(hint, "Text", "Swipe to slice the fruit!", Fill({.left = 92, .right = 16}), 25, Colors::White)
        .SetBold(true);

    Plate(hint, "Stroke", At(Anchor::Left, {54, 14}, {60, 6}), Palette::Gold, Pill);
    const Vec2 handSize{30, 38};
    Node& hand = Picture(hint, "Hand", "ui/hand", At(Anchor::Left, {32, -4}, handSize)).GetNode();
    hand.Add<FingerAnimator>().endPos = Group(hint, "endPos", At(Anchor::Left, {80, -4}, handSize));
}
