/*
 * Builds the dialog that asks whether to leave the game, and adds a few more of `QuitUI`'s buttons
 * to the settings panel. The buttons get their look and feedback here, but no click action; they
 * are handed to `QuitUI` through its fields. The screens must be complete beforehand, because the
 * settings column, the settings buttons, the shop button and the panels are taken from them.
 */
#include "content/screens/exit_dialog.h"

#include "content/screens/game_screens.h"
#include "content/screens/screen_parts.h"
#include "content/theme/motion.h"
#include "game/screens/canvas_panels_ui_handler.h"
#include "game/screens/quit_ui.h"

using namespace Theme;

namespace {

// Used twice, once below the dialog's window and once in the settings, so each use has its own
// node name and its own field in `QuitUI`.
Node& MoreGamesButton(Node& parent, std::string name, const Spot& spot) {
    return WithFeedback(
               RaisedButton(parent, std::move(name), spot, {.caption = "MORE GAMES", .color = Palette::Blue}))
        .GetNode();
}

Button& LegalLink(Node& row, std::string name, std::string caption, float x) {
    return WithFeedback(
        LinkButton(row, std::move(name), std::move(caption), At({x, 0}, {206, 50}), Palette::Violet));
}

void AddDialog(QuitUI& quit) {
    Node& dialog = Group(quit.GetNode(), "Quit");
    // Just the dialog is switched off. `QuitUI` sits on the canvas above it and stays active.
    dialog.SetActive(false);
    quit.Quit = dialog;
    Dim(dialog);

    Node& window = PopIn(Card(dialog, "Window", At({0, 30}, {CardWidth, 560})));
    Title(window, "Title", "LEAVING?", At(Anchor::Top, {0, -72}, {400, 70}), 52);
    Sway(Picture(window, "Fruit", "fruits/orange", At({0, 62}, {180, 180})).GetNode());
    Text(window, "Text", "There is still fruit to slice.", At({0, -76}, {430, 48}), 30, Palette::Slate);
    // The two buttons are 224 apart from centre to centre, so a width of 206 leaves a gap of 18
    // between them.
    const Vec2 size{206, 96};
    quit.Affirm = WithFeedback(RaisedButton(window, "Affirm", At(Anchor::Bottom, {-112, 90}, size),
                                            {.caption = "EXIT", .color = Palette::Red}));
    quit.Cancel = WithFeedback(
        RaisedButton(window, "Cancel", At(Anchor::Bottom, {112, 90}, size), {.caption = "STAY"}));
    quit.G_GengDuoJingCai1 =
        MoreGamesButton(window, "G_GengDuoJingCai1", At(Anchor::Bottom, {0, -84}, {360, 84}));
}

void AddSettingsRows(QuitUI& quit, Node& column) {
    const float width = CardWidth - 80;
    quit.G_GengDuoJingCai = MoreGamesButton(column, "G_GengDuoJingCai", At({0, 0}, {width, 84}));
    Node& row = Group(column, "Legal", At({0, 0}, {width, 50}));
    // The links are 206 wide and their centres are 226 apart, which leaves 20 between them.
    quit.UserAgreement = LegalLink(row, "UserAgreement", "User agreement", -110);
    quit.PrivacyPolicy = LegalLink(row, "PrivacyPolicy", "Privacy policy", 116);
}

}  // namespace

void BuildExitDialog(const GameScreens& screens) {
    // One step below `Order::Dialogs`, the order that the advert rectangles use.
    QuitUI& quit = MakeCanvas(Node::Create("QuitUI"), Order::Dialogs - 1).Add<QuitUI>();
    AddDialog(quit);
    AddSettingsRows(quit, *screens.settingsColumn);
    // Opening and closing the settings each tell `QuitUI`, in addition to whatever else those
    // buttons do.
    screens.openSettings->onClick.Add({&quit, &QuitUI::HidePush});
    screens.closeSettings->onClick.Add({&quit, &QuitUI::ShotPush});

    const CanvasPanelsUIHandler& panels = *screens.panels;
    quit.OpenKnife = screens.openKnifeShop->GetNode();
    // The list takes the panels as they are now, so these fields must be set before this function
    // runs.
    quit.PushList = {panels.SettingsPanel, panels.RevivePanel, panels.GameOverPanel,
                     panels.LevelCompletedCanvas, panels.LevelCompletedCanvasBonusProgression};
}
