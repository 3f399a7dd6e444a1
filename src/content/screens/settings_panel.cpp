/*
 * Builds the settings pop-up: a dimmed, separately sorted panel with a window that is at once the
 * column of switches and the frame of the card. The rows and the close button call
 * CanvasPanelsUIHandler, which is given the panel and each row's "Off" face to show or hide.
 * screens.panels must be set first, as it is used throughout.
 */
#include "content/screens/settings_panel.h"

#include "content/screens/game_screens.h"
#include "content/screens/screen_parts.h"
#include "content/theme/motion.h"
#include "engine/ui/layout.h"
#include "game/screens/canvas_panels_ui_handler.h"

using namespace Theme;

namespace {

constexpr float Padding = 40;

/// A row that flips a setting. Returns what is shown while the setting is off.
Node& SwitchRow(Node& column, std::string name, std::string caption, std::string_view icon, Listener<> flip) {
    Image& plate = Plate(column, std::move(name), At({0, 0}, {CardWidth - 2 * Padding, 100}), Palette::Sand);
    plate.hitTarget = true;
    Node& row = plate.GetNode();
    Button& button = row.Add<Button>();
    button.pressedScale = 0.98f;
    // Flipped first, so that the feedback already follows the new setting.
    WithFeedback(button).onClick.Add(std::move(flip));

    Picture(row, "Icon", icon, At(Anchor::Left, {52, 0}, {52, 52}), Palette::Ink);
    Title(row, "Text", std::move(caption), Fill({.left = 98, .right = 130}), 34).SetAlignment(Anchor::Left);
    Node& lever = Group(row, "Switch", At(Anchor::Right, {-72, 0}, {100, 56}));
    // "Off" is made second and covers "On", so showing or hiding "Off" alone flips the look.
    SwitchFace(lever, "On", true);
    return SwitchFace(lever, "Off", false);
}

}  // namespace

void BuildSettingsPanel(Node& mainCanvas, GameScreens& screens) {
    const Ref<CanvasPanelsUIHandler> panels = screens.panels;
    Node& panel = Raise(Group(mainCanvas, "SettingsPanel"), ScreenOrder::Settings);
    panels->SettingsPanel = panel;
    Dim(panel);

    Node& window = PopIn(Group(panel, "Window", At({0, 30}, {CardWidth, 400})));
    VerticalLayout& column = window.Add<VerticalLayout>();
    // The title ends 103 below the card's top, 68 + 35, so the first row at 128 clears it.
    column.padding = {.left = Padding, .right = Padding, .top = 128, .bottom = Padding};
    column.spacing = 16;
    column.childWidth = ChildSize::Fill;
    // The height follows the rows: two of them need 128 + 100 + 16 + 100 + 40 = 384, whatever the
    // window began with.
    window.Add<SizeFitter>(Fit::None, Fit::Preferred);
    screens.settingsColumn = window;

    Node& card = Card(window, "Card", Fill());
    // The card is the backdrop of the window, so it must not take a place in the column.
    card.Add<LayoutElement>().ignoreLayout = true;
    Title(card, "Title", "SETTINGS", At(Anchor::Top, {0, -68}, {300, 70}), 52);
    screens.closeSettings =
        WithFeedback(CloseButton(card, "CloseButton", At(Anchor::TopRight, {-30, -18}, {72, 76})));
    screens.closeSettings->onClick.Add({panels, &CanvasPanelsUIHandler::OpenHideSettingsPanel});

    panels->SoundsDisabledImage = SwitchRow(window, "SoundsButton", "Sound", "icons/sound",
                                            {panels, &CanvasPanelsUIHandler::OnEnableSounds});
    panels->HapticsDisabledImage = SwitchRow(window, "HapticsButton", "Vibration", "icons/haptics",
                                             {panels, &CanvasPanelsUIHandler::OnEnableHaptics});
}
