/*
 * Builds the canvases of a level: home view, HUD, end screens, settings and adverts.
 * `BuildGameScreens` passes one `GameScreens` through the builders, which fill it in, and later
 * steps read what earlier ones stored there. `CanvasPanelsUIHandler` collects the panels in the
 * same way, and the canvas manager gets its references from it at the end. Steps can therefore not
 * be swapped freely.
 */
#include "content/screens/game_screens.h"

#include "content/screens/failure_screens.h"
#include "content/screens/home_view.h"
#include "content/screens/hud.h"
#include "content/screens/level_completed_screens.h"
#include "content/screens/screen_parts.h"
#include "content/screens/settings_panel.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_tester.h"
#include "engine/ui/visibility_group.h"
#include "framework/widgets/appearing_ui_element.h"
#include "framework/widgets/canvas_manager.h"
#include "game/effects/camera_fov_adjuster.h"
#include "game/level/game_play_handler.h"
#include "game/screens/canvas_panels_ui_handler.h"
#include "game/screens/tessaline_manager.h"
#include "game/swipe/cutting_ui.h"
#include "services/adverts/advert_stubs.h"
#include "services/adverts/banner_item.h"
#include "services/adverts/yuans_ht_panel.h"

using namespace Theme;

namespace {

// The rays are children of the backdrop, so the one `VisibilityGroup` returned here covers both.
VisibilityGroup& BuildBackdrop(Node& parent) {
    Node& backdrop = Backdrop(parent, "BGGradient", Palette::Violet, Palette::Pink).GetNode();
    Rays(backdrop, "Rays", At({0, 250}, {1700, 1700}));
    return backdrop.Add<VisibilityGroup>();
}

/// Puts the meter on the blender's base. The adjuster raises it by pixels, which suits one size of tall
/// screen, so the difference to this screen is made up here.
void PlaceOnBlender(Node& meter, CameraFOVAdjuster& cameras) {
    constexpr float WorldY = -7.95f;
    const bool narrow = IsScreenNarrow(cameras.NarrowScreenRatio);
    // Half the height that the camera sees, in world units. It has to be the size that the camera
    // uses on this kind of screen, or the meter drifts off the blender.
    const float halfHeight = narrow ? cameras.NarrowScreenCutCamSize : cameras.StandardCutCamSize;
    // Converts a world height to pixels from the lower edge. The middle of the screen is world
    // height 0, and `halfHeight` corresponds to half the screen. With a height of 1920 and a
    // `halfHeight` of 15.9, this gives 960 * (1 - 0.5) = 480.
    const float y = Screen::Size().y / 2 * (1 + WorldY / halfHeight);
    // On a narrow screen the adjuster adds its rise later, so the rise is taken off beforehand and
    // the meter ends at `y`.
    meter.SetPosition({Screen::Size().x / 2, narrow ? y - CameraFOVAdjuster::BlenderProgressionRise : y, 0});
    cameras._BlenderProgression = meter;
}

/// The placeholder shows only in the editor; on a phone the SDK draws here.
UiRect& AdvertRectangle(Node& canvas, std::string name, const Spot& spot) {
    Image& placeholder = Plate(canvas, std::move(name), spot, Palette::Mist, 16);
    placeholder.GetNode().Add<VisibilityGroup>().SetShown(false);
    // The caller needs just the place and size, and these remain valid while the placeholder is
    // hidden.
    return placeholder.GetRect();
}

void BuildAdvertRectangles() {
    Node& canvas = MakeCanvas(Node::Create("YuansHTPanel"), Order::Dialogs);
    YuansHTPanel& panel = canvas.Add<YuansHTPanel>();
    panel.Yuans =
        AdvertRectangle(canvas, "Yuans",
                        At(Anchor::Bottom, {0, AdvertSlot::Middle}, {AdvertSlot::Width, AdvertSlot::Height}));
    // It keeps below the start button, clear of the blender's meter on a tall screen.
    panel.Ht = AdvertRectangle(canvas, "Ht", At({0, -432}, {340, 56}));

    // The banner is measured in pixels, so this canvas does not scale.
    Node& banner = Node::Create("BannerItem");
    banner.Add<Canvas>();
    // The rectangle starts without a size, at the middle of the lower edge.
    banner.Add<BannerItem>().bannerItem =
        UiRect::Of(banner.AddChild("bannerItem")).Place(Anchor::Bottom, {0, 0}, {0, 0});
}

// Passes on references that `panels` already holds, so it has to run after the builders that set
// them. A panel set later would not reach the manager.
Ref<Ferrobin::Framework::CanvasManager> AddCanvasManager(Node& canvas, const CanvasPanelsUIHandler& panels) {
    auto& switcher = canvas.Add<Ferrobin::Framework::CanvasManager>();
    switcher.controlledCanvasComponent = canvas.Get<Canvas>();
    switcher.startCanvas = panels.ButStartGame;
    switcher.gameCanvas = panels.GamePlayCanvas;
    switcher.levelCompletedCanvas = panels.LevelCompletedCanvas;
    switcher.gameOverCanvas = panels.GameOverPanel;
    switcher.settingsCanvas = panels.SettingsPanel;
    switcher.settingsButton = panels.SettingsButton;
    return switcher;
}

void BuildFloatingText(Node& root) {
    using Ferrobin::Framework::UI::AppearingUIElement;
    using Action = AppearingUIElement::Action;
    auto& element = root.Add<AppearingUIElement>();
    element.rectTransform = UiRect::Of(root).Place(Anchor::BottomLeft, {0, 0}, {480, 90});
    element.uiComponent = Title(root, "Text", "", Fill(), 60, Colors::White);
    // Positions are given as fractions, not pixels. The text appears in the middle at 0.6 of the
    // height and drifts up to 0.7 while it fades out.
    element.spawnPositionDecimal = {0.5f, 0.6f};
    element.appears = {Action::Scale, Action::Fade};
    element.appearDuration = 0.3f;
    element.appearFromScale = 0.6f;
    element.lifeTimeBeforeDisappear = 0.6f;
    element.disappears = {Action::Move, Action::Fade};
    element.disappearDuration = 0.5f;
    element.disappearToPositionDecimal = {0.5f, 0.7f};
}

}  // namespace

Template FloatingTextTemplate() {
    return {"FloatingText", BuildFloatingText};
}

// Expects the world to exist already, because the screens are tied to its flow, bonus levels,
// cutting and camera adjuster.
GameScreens BuildGameScreens(GamePlayHandler& flow, BonusLevelHandler& bonus, CuttingUI& cutting,
                             CameraFOVAdjuster& cameras) {
    BuildAdvertRectangles();

    Node& canvas = MakeCanvas(Node::Create("MainCanvas"), Order::Hud);
    CanvasPanelsUIHandler& panels = canvas.Add<CanvasPanelsUIHandler>();
    panels.graphicRaycaster = canvas.Get<HitTester>();
    // Starts with nothing but the panels. The builders below fill in the other fields, and
    // `screens` must not be read for a button before its builder has run.
    GameScreens screens{.panels = panels};

    BuildHomeView(canvas, screens);
    BuildHud(canvas, flow, screens);
    BuildFirstPlayOverlay();
    // The home view and the HUD have to be built by now, since the shop button and the start
    // button used here come from them.
    Node& shopButton = screens.openKnifeShop->GetNode();
    cutting.KnifeShopButton = shopButton;
    // Starting a level hides the shop button. The listener is tied to the button's own node, and
    // the captured reference points to that node.
    screens.startGame->onClick.Add({&shopButton, [&shopButton] { shopButton.SetActive(false); }});

    PlaceOnBlender(*screens.blenderMeter, cameras);
    // Found by name, so renaming the HUD's "Progression" node would break this line.
    cameras.TopPanel = UiRect::Of(*panels.GamePlayCanvas->Find("Progression"));
    // A window has no notch to keep clear of, and the title stays in line with the coins and the restart
    // button.
    cameras.IPhoneXUIOffset = 0;

    // End screens share the main canvas but are raised to their own order, above the HUD.
    Node& endScreens = Raise(Group(canvas, "EndScreens"), Order::Screens);
    // Added first, so that the confetti and the panels that follow are drawn over it.
    panels.BGGradient = BuildBackdrop(endScreens);
    flow.WinParticles = BuildConfetti(endScreens);
    BuildLevelCompletedScreens(endScreens, bonus, screens);
    BuildGameOverPanel(endScreens, panels);
    BuildRevivePanel(endScreens, panels);
    // The settings go on the main canvas and not under the end screens, because they can also be
    // opened when no level has ended.
    BuildSettingsPanel(canvas, screens);

    Node& switches = Node::Create("TessalineManager");
    switches.Add<TessalineManager>();
    switches.Add<TessalineAdManager>();
    // Comes last, when the home view, the end screens and the settings have stored their panels.
    screens.canvasManager = AddCanvasManager(canvas, panels);
    return screens;
}
