/*
 * Builds the two screens that can end a level, and the confetti. BuildScreen makes what the
 * screens share, from the card and stars to the main button and the row of lesser choices. The
 * second variant is then reworked: its continue button is looked up by name and moved into a group
 * that can be exchanged for the bonus offer. screens.panels must be set before the call; the parts
 * that the rules change are left in the panels, the bonus handler and GameScreens.
 */
#include "content/screens/level_completed_screens.h"

#include "content/screens/game_screens.h"
#include "content/screens/screen_parts.h"
#include "content/theme/motion.h"
#include "engine/core/format.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/ui_particles.h"
#include "engine/ui/layout.h"
#include "game/level/bonus_level_handler.h"
#include "game/screens/canvas_panels_ui_handler.h"
#include "game/screens/game_buttons.h"
#include "game/screens/level_completed_ui.h"

using namespace Theme;
using Ferrobin::Framework::UI::LevelCompletedUI;

namespace {

// From the middle of the screen. The lowest row ends above the strip in which the SDK draws adverts.
const Spot CardSpot = At({0, 74}, {CardWidth, 520});
// The middle of the card, from -93 to 93. The cut count ends at -121 and the picture on the other
// side starts at 124, so the three stand clear of each other.
const Spot PictureSpot = At({0, 72}, {186, 186});
const Spot CutsSpot = At({-176, 72}, {110, 100});
const Spot BesidePictureSpot = At({176, 75}, {104, 104});
const Spot CaptionSpot = At({0, -62}, {400, 44});
const Spot CoinsSpot = At({0, -132}, {400, 80});
// The card ends at -186, so this button, from -208 to -312, hangs below it with a gap of 22.
const Spot MainButtonSpot = At({0, -260}, {400, 104});
const Spot ChoicesSpot = At({0, -359}, {CardWidth, 68});
const Vec2 ChoiceSize{220, 68};

/// Returns the lit star.
Node& StarSlot(Node& stars, int number, Vec2 center, float size, float angle) {
    Node& slot = Group(stars, Format("Star_Animated_{0}", number), At(center, Vec2(size)));
    slot.SetLocalAngle(angle);
    Picture(slot, "Empty", "ui/star_empty", Fill());
    return PopIn(Picture(slot, "Star", "ui/star", Fill()).GetNode(), 2.2f, 0.35f);
}

void BuildResults(Node& window, LevelCompletedUI& widget) {
    Node& results = Group(Group(window, "Top"), "Results");
    // This is the card's top edge, 74 + 260, so the stars straddle it.
    Node& stars = Group(results, "Stars", At({0, 334}, {0, 0}));
    widget.Star1Filled = StarSlot(stars, 1, {-146, 0}, 150, 14);
    widget.Star3Filled = StarSlot(stars, 3, {146, 0}, 150, -14);
    // Made last to lie over its neighbours: it reaches 96 to each side, while theirs begin at 71.
    widget.Star2Filled = StarSlot(stars, 2, {0, 36}, 192, 0);
    widget._levelText = Title(results, "LevelText", "", At({0, 216}, {CardWidth - 60, 70}), 56);

    Node& cuts = Group(results, "Cuts", CutsSpot);
    widget._cutCountText = Title(cuts, "Count", "", Across(Anchor::Bottom, 34, 60), 48);
    Title(cuts, "Caption", "CUTS", Across(Anchor::Top, -20, 32), 24, Palette::Slate);
}

/// The row of lesser choices under the main button; it centres those that are on show.
void BuildChoices(Node& window) {
    Node& row = Group(window, "Bottom", ChoicesSpot);
    HorizontalLayout& layout = row.Add<HorizontalLayout>();
    // Replay alone stands in the middle; with "No thanks" beside it the two take 220 + 20 + 220 =
    // 460 of the row's 510.
    layout.alignment = Anchor::Center;
    layout.spacing = 20;
    Button& restart = RaisedButton(row, "RestartBtn", At({0, 0}, ChoiceSize),
                                   {.caption = "Replay", .color = Colors::White, .icon = "icons/restart"});
    WithCommand(restart, GenericGameEvents::None).GetNode().Add<EndScreenRestartButton>();
}

/// What both variants have. The widget goes on `parent`, where it hears the level end while the screen is
/// still hidden.
Node& BuildScreen(Node& parent, std::string name, const Spot& faceSpot) {
    Node& screen = Group(parent, std::move(name));
    Node& window = PopIn(Group(screen, "Window"), 0.8f, 0.35f);
    Card(window, "Card", CardSpot);
    // This runs once for each variant, so the parent ends up with two of these widgets, each
    // filled with its own screen's stars and labels.
    BuildResults(window, parent.Add<LevelCompletedUI>());
    Sway(Picture(window, "Emoji_Happy_Anim", "screens/face_happy", faceSpot).GetNode(), 10);
    Sway(Picture(window, "Emoji_Smile_Anim", "screens/face_smile", faceSpot).GetNode(), 4);
    WithCommand(RaisedButton(window, "ContinueButton", MainButtonSpot, {.caption = "CONTINUE"}),
                GenericGameEvents::ContinueGameRequest);
    BuildChoices(window);
    return screen;
}

void BuildBonusPicture(Node& window, BonusLevelHandler& bonus) {
    Node& picture = Group(window, "BonusProgression", PictureSpot);
    // Negative margins reach beyond the picture: the rays are 186 + 2 * 44 = 274 wide and the
    // plate 198. The outline, set in by 6, is 174, which leaves a rim of sand 12 wide.
    bonus.BonusRevealEffect =
        Rays(picture, "BonusRevealEffect", Fill(Margins::All(-44)), Palette::Gold.WithAlpha(0.7f));
    Picture(picture, "Plate", "ui/disc", Fill(Margins::All(-6)), Palette::Sand);

    // The rules give both the next bonus level's picture.
    Image& outline = Picture(picture, "BonusProgressionOutline", "ui/disc", Fill(Margins::All(6)),
                             Colors::White.WithAlpha(0.28f));
    Picture(outline.GetNode(), "Fill", "ui/disc", Fill()).fillMethod = FillMethod::FromBottom;
    bonus.BonusProgressionImage = outline;

    Label& percentage =
        Title(picture, "ProgressionPercentageText", "", At({0, 0}, {140, 50}), 40, Colors::White);
    percentage.outlineWidth = 4;
    percentage.outlineColor = Palette::Ink;
    bonus.ProgressionPercentageText = percentage;
}

/// The caption under the picture belongs to the button on offer, and so comes and goes with it.
void BuildBonusChoice(Node& window, BonusLevelHandler& bonus, CanvasPanelsUIHandler& panels) {
    Node& collecting = Group(window, "Collecting");
    // BuildScreen has to have made this button and "Bottom" under these names, since what Find
    // returns is used directly. Keeping the local placement leaves the button on its spot, as the
    // new parent covers the same area as the window.
    window.Find("ContinueButton")->SetParent(collecting, Keep::Local);
    Title(collecting, "Caption", "Fill it for a bonus level", CaptionSpot, 28, Palette::Slate);
    bonus.ContinueButton = collecting;

    Node& offer = Group(window, "BonusOffer");
    Button& play = RaisedButton(offer, "BonusLevelContinueButton", MainButtonSpot,
                                {.caption = "PLAY BONUS", .color = Palette::Gold});
    Pulse(play.GetNode(), 0.03f);
    WithFeedback(play).onClick.Add({&panels, &CanvasPanelsUIHandler::ActivateBonusLevel});
    bonus.BonusLevelContinueButton = offer;
    bonus.BonusLevelUnlocked =
        Title(offer, "BonusLevelUnlocked", "Bonus level unlocked!", CaptionSpot, 32, Palette::Violet)
            .GetNode();

    Button& skip = LinkButton(*window.Find("Bottom"), "NoThanksButton", "No thanks", At({0, 0}, ChoiceSize));
    WithCommand(skip, GenericGameEvents::ContinueGameRequest)
        .onClick.Add({&panels, &CanvasPanelsUIHandler::SkipBonusLevel});
    bonus.NoThanksButton = skip.GetNode();
}

ParticleSystem& ConfettiSource(Node& parent, std::string name, Vec2 anchor, Vec2 offset) {
    Node& node = Group(parent, std::move(name), At(anchor, offset, {0, 0}));
    ParticleSystem& confetti = node.Add<ParticleSystem>();
    // Unscaled time, so that slowing or stopping the game's clock does not hold up the confetti.
    confetti.timeBase = TimeBase::Unscaled;
    confetti.palette = {Palette::Gold, Palette::Pink, Palette::Green, Color::Hex(0x6fd3ff), Colors::White};
    confetti.size = {14, 22};
    confetti.aspect = 0.55f;
    confetti.lifetime = {3, 4.5f};
    confetti.startAngle = {0, 360};
    confetti.spin = {-200, 200};
    confetti.gravity = 380;
    confetti.drag = 1.6f;
    confetti.flutter = 18;
    node.Add<UiParticles>();
    return confetti;
}

}  // namespace

void BuildLevelCompletedScreens(Node& parent, BonusLevelHandler& bonus, GameScreens& screens) {
    CanvasPanelsUIHandler& panels = *screens.panels;
    panels.LevelCompletedCanvas = BuildScreen(parent, "LevelCompletedCanvas", PictureSpot);
    // Only this variant gets a fixed caption; the other has one in each of its two groups, on the
    // same spot.
    Title(*panels.LevelCompletedCanvas->Find("Window"), "Caption", "Level complete!", CaptionSpot, 28,
          Palette::Slate);

    Node& withBonus = BuildScreen(parent, "LevelCompletedCanvasBonusProgression", BesidePictureSpot);
    panels.LevelCompletedCanvasBonusProgression = withBonus;
    BuildBonusPicture(*withBonus.Find("Window"), bonus);
    BuildBonusChoice(*withBonus.Find("Window"), bonus, panels);

    screens.coinsEarned = Group(parent, "CoinsEarned", CoinsSpot);
}

Node& BuildConfetti(Node& parent) {
    Node& node = Group(parent, "WinParticles");
    for (const float side : {-1.0f, 1.0f}) {
        // The sides are -1 and 1, which gives anchors at 0 and 1, the left and right edges, 0.4 of
        // the way up.
        ParticleSystem& cannon = ConfettiSource(node, "Cannon", {0.5f + side / 2, 0.4f}, {0, 0});
        cannon.bursts = {{.count = 50}};
        // Angles run counter-clockwise from the right: the left cannon fires at 66 degrees and the
        // right one at 114, so both lean inwards.
        cannon.shape = {.kind = EmitterShape::Kind::Cone, .direction = 90 + 24 * side, .angle = 20};
        cannon.speed = {700, 1900};
    }
    ParticleSystem& rain = ConfettiSource(node, "Rain", Anchor::Top, {0, 20});
    rain.loop = true;
    rain.rate = 14;
    // A line as wide as the reference screen, 20 above the top edge, so that pieces enter from
    // outside; -90 is straight down.
    rain.shape = {.kind = EmitterShape::Kind::Box, .size = {ReferenceSize.x, 0}, .direction = -90};
    rain.speed = {60, 240};
    return node;
}
