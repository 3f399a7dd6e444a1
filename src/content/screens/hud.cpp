/*
 * Builds what the player sees during a level and hands the rules references to the parts they
 * change. BuildHud first makes the progress handler, because both meters read its star thresholds
 * while they are being built; the row and button builders then fill in the handler's labels and
 * images, the panels' nodes and the fields of GameScreens. The blender's meter and the two cheer
 * texts hang on the main canvas, outside GameCanvas, so that switching GameCanvas off leaves them
 * alone. screens.panels has to be set beforehand.
 */
#include "content/screens/hud.h"

#include "content/screens/game_screens.h"
#include "content/screens/screen_parts.h"
#include "content/theme/motion.h"
#include "engine/core/format.h"
#include "game/hud/cheer_text_handler.h"
#include "game/hud/ui_progress_handler.h"
#include "game/level/double_time_tap.h"
#include "game/level/game_play_handler.h"
#include "game/screens/canvas_panels_ui_handler.h"

using namespace Theme;

namespace {

// With the corner offset below, a button spans 16 to 98 from the side and 174 to 260 from the foot
// of the screen.
const Vec2 ButtonSize{82, 86};
/// The middle of the two lower corner buttons, inward from their corner.
const Vec2 CornerButton{57, 217};
constexpr Color PillColor = Palette::Ink.WithAlpha(0.3f);

/// A bar with a star over each threshold.
Node& Meter(Node& parent, std::string name, const Spot& spot, const UIProgressHandler& hud, Color track) {
    Node& meter = Group(parent, std::move(name), spot);
    Image& fill =
        Bar(meter, "HorizontalLine", Across(Anchor::Bottom, 20, 40), "ProgressAmount", Palette::Green, track);
    // The percentage is a sibling of the fill, made after it, so it lies over the bar and does not
    // depend on the fill's size.
    Title(*fill.GetNode().Parent(), "ProgressText", "0%", Fill(), 26, Colors::White);

    Node& stars = Group(meter, "Stars", Across(Anchor::Bottom, 68, 48, 4));
    int number = 0;
    for (const float threshold : {hud.Star1Threshold, hud.Star2Threshold, hud.Star3Threshold}) {
        // The threshold is used as a fraction of the row's width, so it has to lie between 0 and
        // 1: at 0.5 the star's middle is halfway along.
        const Spot place = At({threshold, 0.5f}, {0, 0}, {46, 46});
        Node& star = Picture(stars, Format("Star{0}", ++number), "ui/star_empty", place).GetNode();
        PopIn(Picture(star, "Lit", "ui/star", Fill()).GetNode(), 2.2f, 0.35f);
    }
    return meter;
}

void BuildCutCounter(Node& corner, UIProgressHandler& hud) {
    Node& counter = Plate(corner, "Cuts", At(Anchor::Left, {66, 0}, {132, 48}), PillColor, Pill).GetNode();
    Picture(counter, "Icon", "icons/knife", At(Anchor::Left, {32, 0}, {32, 32}));
    // The number and the infinity sign share this spot, 54 to 118 in a plate 132 wide, so only one
    // of them can be read at a time.
    const Spot number = At(Anchor::Right, {-46, 0}, {64, 42});
    hud._cutsText = Title(counter, "CutsText", "", number, 30, Colors::White);
    hud._infinteSymbol = Picture(counter, "InfiniteSymbol", "icons/infinity", number);

    // Idle sets the scale back to 1, or the counter would keep the size at which the throb was cut
    // short.
    const auto rest = [](Node& node, float) { node.SetLocalScale(1); };
    // The sine is 0 at t = 0 and t = 1, and 1 halfway between, so over that range the scale goes
    // 1, 1.1, 1.
    const auto throb = [](Node& node, float t) { node.SetLocalScale(1 + 0.1f * std::sin(Pi * t)); };
    counter.Add<Animator>()
        .AddClip({.name = "Idle", .pose = rest})
        .AddClip({.name = "Fail", .seconds = 0.5f, .loops = true, .pose = throb})
        .BindBool("Fail", "Fail", "Idle");
}

void BuildSwipeMeter(Node& corner, UIProgressHandler& hud) {
    Node& meter = Plate(corner, "SwipeMeter", Fill(), PillColor, Pill).GetNode();
    Picture(meter, "Icon", "icons/clock", At(Anchor::Left, {26, 0}, {32, 32}));
    const Spot bar = Fill({.left = 50, .right = 14, .top = 13, .bottom = 13});
    Plate(meter, "Track", bar, PillColor, Pill);
    // The gold bar has the track's exact spot, so the track shows wherever the gold does not
    // reach.
    hud._timeLeftImage = Plate(meter, "TimeLeft", bar, Palette::Gold, Pill);
}

void BuildTopRow(Node& canvas, UIProgressHandler& hud, GameScreens& screens) {
    Node& left = Group(canvas, "LeftSideTop", At(Anchor::TopLeft, {118, -126}, {204, 48}));
    BuildCutCounter(left, hud);
    BuildSwipeMeter(left, hud);
    // The cut counter and the swipe meter stand in the same corner, and holding the corner lets
    // one switch hide both.
    screens.allowance = left;

    Node& middle = Group(canvas, "Progression", At(Anchor::Top, {0, -58}, {270, 68}));
    hud._currentLevel = Title(middle, "CurrentLevel", "", Fill(), 44, Colors::White);
    hud.TopProgressionMeter =
        Meter(middle, "ProgressionMeter", At(Anchor::Bottom, {0, -160}, {260, 92}), hud, PillColor);

    Node& right = Group(canvas, "RightSideTop", At(Anchor::TopRight, {-CornerButton.x, -61}, ButtonSize));
    WithCommand(IconButton(right, "RestartButton", "restart", Fill()), GenericGameEvents::StartOverRequest);
}

/// The level end moves the button to a fixed height above its parent's foot. The parent hangs from the top
/// of the screen so that this is the same place on a screen of any height.
void BuildSettingsButton(Node& canvas, GameScreens& screens) {
    // A rectangle of the reference size with its upper left corner on the canvas's.
    const Spot fromTop = At(Anchor::TopLeft, ReferenceSize * Vec2(0.5f, -0.5f), ReferenceSize);
    Node& holder = Group(Group(canvas, "LeftSideBottom", fromTop), "SettingsButton");
    // On a canvas 100 taller than the reference, the parent's foot is 100 above the screen's, so
    // the button is placed 100 lower and keeps its distance from the corner. The position is that
    // of its lower left corner: (57, 217) less (41, 43) is (16, 174).
    const Vec2 extraHeight{0, UiRect::Of(canvas).Height() - ReferenceSize.y};
    UiRect::Of(holder).Place(Anchor::BottomLeft, CornerButton - ButtonSize / 2.0f - extraHeight, ButtonSize);

    // Hiding "Shadow" leaves an invisible button, with which to get the settings back.
    Raise(holder, ScreenOrder::SettingsButton).Add<Image>(Colors::Clear);
    ButtonFace(holder, "Shadow", Fill(), {.color = Colors::White, .icon = "icons/settings", .radius = 22});
    screens.openSettings = WithFeedback(holder.Add<Button>());
    screens.openSettings->onClick.Add({screens.panels, &CanvasPanelsUIHandler::OpenHideSettingsPanel});
    screens.panels->SettingsButton = holder;
}

void BuildLowerRightButtons(Node& canvas, GamePlayHandler& flow, GameScreens& screens) {
    const Spot spot = At(Anchor::BottomRight, CornerButton * Vec2(-1, 1), ButtonSize);
    Node& corner = Group(canvas, "RightSideBottom", spot);

    Button& shop = IconButton(corner, "OpenKnifeShopButton", "knife", Fill());
    WithCommand(shop, GenericGameEvents::None)
        .onClick.Add({screens.panels, &CanvasPanelsUIHandler::OpenKnifeShop});
    screens.openKnifeShop = shop;
    Label& mark = Badge(shop.GetNode(), "ShopIndicator", "!", At(Anchor::TopRight, {-6, -4}, {34, 34}));
    // The badge's label sits in a plate, and it is the plate that pulses and is hidden, with the
    // text in it.
    screens.shopIndicator = Pulse(*mark.GetNode().Parent(), 0.12f);
    screens.shopIndicator->SetActive(false);

    // It appears during play, when the shop's button has left the corner.
    flow.FastForwardButton = IconButton(corner, "FastForwardButton", "fast_forward", Fill()).GetNode();
    flow.FastForwardButton->Add<DoubleTimeTap>();
}

// Both containers get the same words and colours; only the name and the place differ.
void BuildCheer(Node& mainCanvas, std::string name, const Spot& spot) {
    Node& container = Group(mainCanvas, std::move(name), spot);
    Label& text = Title(container, "Text", "", Fill(), 68, Colors::White);
    text.outlineWidth = 5;
    text.outlineColor = Palette::Ink;
    PopIn(text.GetNode(), 0.2f).SetLocalAngle(4);

    CheerTextHandler& cheer = container.Add<CheerTextHandler>();
    cheer.Text = text;
    cheer.Cuts1Texts = {"Nice", "Good", "Sweet", "Neat"};
    cheer.Cuts2Texts = {"Great", "Juicy", "Fresh", "Tasty"};
    cheer.Cuts3Texts = {"Amazing", "Awesome", "Superb", "Delicious"};
    cheer.Cuts4OrMoreTexts = {"Incredible", "Unstoppable", "Legendary", "Masterful"};
    cheer.Group1Color = Colors::White;
    cheer.Group2Color = Palette::Gold;
    cheer.Group3Color = Palette::Pink;
    cheer.Group4Color = Palette::Orange;
}

}  // namespace

void BuildHud(Node& mainCanvas, GamePlayHandler& flow, GameScreens& screens) {
    // Off the canvas, which the knife shop switches off while the level runs on.
    UIProgressHandler& hud = Node::Create("LevelHud").Add<UIProgressHandler>();

    screens.blenderMeter =
        Meter(mainCanvas, "ProgressionMeter_Blender", At({0, 0}, {250, 92}), hud, Color::Hex(0x191a36));
    hud.BottomProgressionMeter = screens.blenderMeter;
    BuildCheer(mainCanvas, "CheerTextContainerSlice", At({0, 380}, {CardWidth, 100}));
    BuildCheer(mainCanvas, "CheerTextContainerBlender", At({0, -150}, {CardWidth, 100}));

    Node& canvas = Group(mainCanvas, "GameCanvas");
    screens.panels->GamePlayCanvas = canvas;
    BuildTopRow(canvas, hud, screens);
    BuildSettingsButton(canvas, screens);
    BuildLowerRightButtons(canvas, flow, screens);
}
