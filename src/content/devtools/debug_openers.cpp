/*
 * Hooks the developer tools onto screens that already exist, so `settingsColumn`, `panels` and the
 * gameplay canvas must be set before the call.
 */
#include "content/devtools/debug_openers.h"

#include "content/screens/game_screens.h"
#include "content/theme/controls.h"
#include "game/devtools/debug_cohort.h"
#include "game/devtools/debug_test.h"
#include "game/devtools/player_id_watcher.h"
#include "game/devtools/screenshot.h"
#include "game/screens/canvas_panels_ui_handler.h"

using namespace Theme;

void AddDebugOpeners(const GameScreens& screens) {
    Node& column = *screens.settingsColumn;
    DebugCohort& cohort = column.Add<DebugCohort>();
    Button& open =
        RaisedButton(column, "DebugButton", At({0, 0}, {430, 76}), {"DEBUG MENU", Palette::Violet});
    open.onClick.Add({&cohort, &DebugCohort::CheckDebugCohort});
    // The settings would dim what the menu changes.
    open.onClick.Add({screens.panels, &CanvasPanelsUIHandler::OpenHideSettingsPanel});
    // The cohort component keeps the nodes of both the button and the contact line, and so can
    // show or hide them.
    cohort.DebugButton = open.GetNode();
    cohort.email =
        Text(column, "email", "Contact: support@example.com", At({0, 0}, {430, 36}), 24, Palette::Slate)
            .GetNode();

    Button& hidden =
        TouchArea(*screens.panels->GamePlayCanvas, "DebugTest", At(Anchor::Top, {0, -58}, {120, 68}));
    // The component sits on the touch area's own node and therefore lasts as long as the button
    // that calls it.
    hidden.onClick.Add({&hidden.GetNode().Add<DebugTest>(), &DebugTest::CheckDebugTest});

    // These two get nodes of their own, so closing or hiding a screen doesn't stop them.
    Node::Create("screenshot").Add<screenshot>();
    Node::Create("PlayerIdWatcher").Add<PlayerIdWatcher>();
}
