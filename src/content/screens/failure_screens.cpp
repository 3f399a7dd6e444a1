/*
 * Builds the two screens that follow a failure: the offer to revive and the game-over panel. Both
 * share a window with a swaying face on a card, and a button area at the same place below it. Each
 * function stores its panel in `CanvasPanelsUIHandler`. The revive buttons call that handler
 * directly, while the button to try again sends a game event.
 */
#include "content/screens/failure_screens.h"

#include "content/screens/screen_parts.h"
#include "content/theme/motion.h"
#include "game/effects/ambient_effects.h"
#include "game/screens/canvas_panels_ui_handler.h"

using namespace Theme;

namespace {

const Vec2 MainButtonSize{400, 108};

/// A card with a face on its upper edge. It rises from below the screen, with room for buttons under it.
Node& FaceWindow(Node& panel, std::string_view face, std::string title, std::string message) {
    Node& window = Group(panel, "Window", At({0, 0}, {CardWidth, 700}));
    // The window starts 700 below its resting place, which is as far as it is high, and moves up
    // from there.
    MoveToCenter& rise = window.Add<MoveToCenter>();
    rise.resetPos = true;
    rise.startPos = {0, -700, 0};

    Node& card = Card(window, "Card", Across(Anchor::Center, 50, 380));
    Sway(Picture(card, "Emoji", face, At(Anchor::Top, {0, 10}, {220, 220})).GetNode());
    Title(card, "Title", std::move(title), Across(Anchor::Top, -160, 70, 30), 54);
    Text(card, "Message", std::move(message), Across(Anchor::Top, -275, 130, 40), 31, Palette::Slate)
        .SetBold(true);
    return window;
}

// Both screens take their main button's place from here. A button made with `Fill` gets exactly
// `MainButtonSize`, and a link can be placed relative to the same area.
Node& ButtonArea(Node& window) {
    return Group(window, "Bottom", At({0, -240}, MainButtonSize));
}

}  // namespace

void BuildRevivePanel(Node& parent, CanvasPanelsUIHandler& panels) {
    // The panel has an order of its own, because it can also appear after a win and then has to
    // lie over the other end screens.
    Node& panel = Raise(Group(parent, "RevivePanel"), ScreenOrder::Revive);
    panels.RevivePanel = panel;
    Image& dim = Dim(panel);
    // The dimming fades in by itself and does not rise with the window.
    dim.GetNode().Add<OpacityUp>().gradient = dim;
    Node& bottom =
        ButtonArea(FaceWindow(panel, "screens/face_smile", "KEEP GOING?",
                              "There is fruit left to slice.\nWatch a short video\nfor another go!"));

    // Takes the button's place, and is seen there if the advert gives no reward.
    Node& noReward =
        Title(bottom, "NoRewardAvailable", "No reward this time", Fill(), 34, Palette::Gold).GetNode();
    panels.NoRewardAvailable = noReward;
    Button& revive = RaisedButton(bottom, "ReviveBtn", Fill(),
                                  {.caption = "REVIVE", .color = Palette::Gold, .icon = "icons/video"});
    Pulse(revive.GetNode(), 0.03f);
    WithFeedback(revive).onClick.Add({&panels, &CanvasPanelsUIHandler::UseRevive});
    // A second listener beside `UseRevive`: the click itself switches the label on. The lambda
    // captures a reference to the node and not to a local object, so it stays valid after this
    // function returns.
    revive.onClick.Add({&noReward, [&noReward] { noReward.SetActive(true); }});

    WithFeedback(LinkButton(bottom, "NoReviveBtn", "No thanks", At({0, -112}, {280, 72})))
        .onClick.Add({&panels, &CanvasPanelsUIHandler::NoRevive});
}

void BuildGameOverPanel(Node& parent, CanvasPanelsUIHandler& panels) {
    Node& panel = Group(parent, "GameOverPanel");
    panels.GameOverPanel = panel;
    Node& window = FaceWindow(panel, "screens/face_sad", "GAME OVER",
                              "Get half of the fruit\ninto the blender\nto earn a star.");
    // The text starts empty. The handler has the reference through which it can be set.
    panels._levelText = Title(window, "LevelText", "", At({0, 410}, {CardWidth, 60}), 44, Colors::White);
    WithCommand(RaisedButton(ButtonArea(window), "GameOverContinueButton", Fill(),
                             {.caption = "TRY AGAIN", .icon = "icons/restart"}),
                GenericGameEvents::StartOverRequest);
}
