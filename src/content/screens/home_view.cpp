#include "content/screens/home_view.h"

#include "content/screens/game_screens.h"
#include "content/screens/screen_parts.h"
#include "content/theme/motion.h"
#include "framework/widgets/non_drawing_graphic.h"
#include "game/effects/ambient_effects.h"
#include "game/screens/canvas_panels_ui_handler.h"
#include "game/screens/game_buttons.h"
#include "game/screens/keep_tutorial_hidden.h"

using namespace Theme;

namespace {

/// From the middle of the screen, like the blender whose rim it sits on.
const Vec2 StartButtonCenter{0, -280};

}  // namespace

void BuildHomeView(Node& mainCanvas, GameScreens& screens) {
    Node& start = Group(mainCanvas, "ButStartGame", At(StartButtonCenter, {340, 112}));
    Group(start, "Anywhere", At(-StartButtonCenter, UiRect::Of(mainCanvas).Size()))
        .Add<Ferrobin::Framework::UI::NonDrawingGraphic>();
    Pulse(ButtonFace(start, "Look", Fill(), {.caption = "PLAY", .icon = "icons/play"}), 0.03f);

    screens.startGame = WithFeedback(start.Add<Button>());
    start.Add<GameStart>();
    start.Add<GameStartButton>();
    screens.panels->ButStartGame = start;
}

void BuildFirstPlayOverlay() {
    Node& overlay = MakeCanvas(Node::Create("FirstPlayOverlay"), Order::Hud + 1);
    overlay.Add<KeepTutorialHidden>();

    const Spot spot = At(StartButtonCenter + Vec2(0, 124), {CardWidth - 10, 96});
    Node& hint = Plate(overlay, "Hint", spot, Palette::Ink.WithAlpha(0.82f), 30).GetNode();
    Text(hint, "Text", "Swipe to slice the fruit\nand fill the blender!", Fill({.left = 140, .right = 20}),
         29, Colors::White)
        .SetBold(true);

    Plate(hint, "Stroke", At(Anchor::Left, {78, 22}, {92, 8}), Palette::Gold, Pill);
    const Vec2 handSize{48, 60};
    Node& hand = Picture(hint, "Hand", "ui/hand", At(Anchor::Left, {44, -6}, handSize)).GetNode();
    hand.Add<FingerAnimator>().endPos = Group(hint, "endPos", At(Anchor::Left, {118, -6}, handSize));
}
