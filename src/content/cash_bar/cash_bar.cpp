/*
 * Builds the cash layer on two canvases, one for the edge buttons and the marquee and one for the
 * popups and the coins. The UIManager is made before the buttons, because the helpers write their
 * nodes into its fields and bind button presses to it. Popups are opened by name through that
 * object, while the coin effect takes its target from the list of buttons. The steps in
 * BuildCashBar() therefore have to keep their order.
 */
#include "content/cash_bar/cash_bar.h"

#include "cash_ui/bar/audio_manager.h"
#include "cash_ui/bar/but_flotage.h"
#include "cash_ui/bar/coin_animation.h"
#include "cash_ui/bar/hongbao_tixian_tip.h"
#include "cash_ui/bar/level_completed_canvas_bonus.h"
#include "cash_ui/bar/time_limit.h"
#include "cash_ui/bar/ui_manager.h"
#include "cash_ui/bar/zhongjiang_race.h"
#include "content/cash_bar/parts.h"
#include "content/cash_bar/popups.h"
#include "content/screens/game_screens.h"
#include "content/screens/screen_parts.h"
#include "content/theme/motion.h"
#include "engine/audio/audio_source.h"
#include "game/screens/canvas_panels_ui_handler.h"
#include "services/stores/carvella_config.h"

using namespace Theme;

namespace CashBar {
namespace {

/// A place in one of the two columns at the screen's edges, counted from the top. They are narrow because
/// they stay during play, and a swipe cannot begin on them.
Spot Slot(Vec2 corner, int row) {
    // Row 3 on the left lies at x 41 and y -242 - 258 = -500; the right column mirrors the x to
    // -41. Rows are 86 apart and 78 high, which leaves 8 between two buttons.
    return At(corner, {corner.x == 0 ? 41 : -41, -242 - 86 * row}, {70, 78});
}

Button& BarButton(Node& parent, std::string name, const Spot& spot, std::string_view art,
                  std::string caption) {
    // The touch area has the size of the slot. The caption is 74 wide in a slot of 70, so it
    // stands out by 2 on each side.
    Button& button = TouchArea(parent, std::move(name), spot);
    Node& node = button.GetNode();
    Picture(node, "Halo", "ui/disc", At({0, 7}, {64, 64}), Colors::White.WithAlpha(0.4f));
    Picture(node, "Image", art, At({0, 10}, {52, 52}));
    Badge(node, "Caption", std::move(caption), At({0, -26}, {74, 24}), Palette::Red).SetFontSize(15);
    return button;
}

Node& Opening(Button& button, UIManager& home, const char* popup) {
    // The pointer is kept and read at each press, so the name must outlive the button. String
    // literals do; the c_str() of a temporary would not.
    button.onClick.Add({&home, [&home, popup] { home.Show(popup); }});
    return button.GetNode();
}

Node& SmallHand(Node& button, std::string name) {
    Node& hand = PointingHand(button, std::move(name), Anchor::Center, {16, 18});
    hand.SetLocalScale(0.28f);
    return hand;
}

Node& AddWithdrawButton(Node& bar, UIManager& home) {
    Button& button = BarButton(bar, "ButWithdrawDeposit", Slot(Anchor::TopLeft, 3), "cash/wallet", "提现");
    Node& node = Opening(button, home, "WithdrawDepositPanel");
    Node& purse = Plate(node, "Balance", At({0, -52}, {74, 24}), Palette::Cream, Pill).GetNode();
    home.ButWithdrawDepositText =
        Title(purse, "ButWithdrawDepositText", "", Fill({.left = 4, .right = 22}), 17, Maroon);
    Title(purse, "Unit", "元", At(Anchor::Right, {-14, 0}, {18, 22}), 14, Maroon);

    // The tip component goes on the outer node and the pop-in motion on the inner one, so that
    // each has a node of its own.
    Node& bubble = Group(node, "tipTixian", At({17, -94}, {108, 36}));
    Node& look = PopIn(Group(bubble, "Look"));
    // A square of 16 turned by 45 degrees reaches about 11 from its centre, which lies 2 below the
    // top edge, so a point of about 9 shows above the plate. The bubble is 17 to the right of the
    // button and the tail 17 to the left within it, so the point is in line with the button's
    // middle.
    Plate(look, "Tail", At(Anchor::Top, {-17, -2}, {16, 16}), Palette::Gold, 3).GetNode().SetLocalAngle(45);
    Plate(look, "Plate", Fill(), Palette::Gold, 12);
    auto& tip = bubble.Add<HongbaoTixianTip>();
    tip.txtTip = Title(look, "txtTip", "", Fill({.left = 6}), 16, Maroon);
    home.tipTixian = tip;
    // A second listener on this button: a press also opens the popup, through the one that
    // Opening() added.
    button.onClick.Add({&tip, &HongbaoTixianTip::SetTipTixian});
    return node;
}

/// The floating envelope shares this entry, and so comes and goes with the bar.
Node& AddEarnMoreAndEnvelope(Node& bar, UIManager& home) {
    Node& entry = Group(bar, "Extras");
    Button& earnMore = BarButton(entry, "ButZhuanqian", Slot(Anchor::TopRight, 2), "cash/piggy", "赚更多");
    earnMore.onClick.Add({&home, &UIManager::onClickHuodong});
    home.handZhuanqian = SmallHand(earnMore.GetNode(), "handZhuanqian");

    // It drifts to the screen's edge.
    constexpr float drift = 26;
    // EndX cancels out between the lane and the envelope. The envelope is built at -38 - 26 = -64
    // from the right edge, and at EndX in the lane it would lie at -38, where half its width of 76
    // just touches the edge.
    Node& lane = Group(entry, "Lane", At(Anchor::TopRight, {-38 - ButFlotage::EndX, -504}, {0, 0}));
    Node& envelope = TouchArea(lane, "ButFlotage", At({ButFlotage::EndX - drift, 0}, {76, 76})).GetNode();
    envelope.Add<ButFlotage>();
    // The sway is put on the picture, not on the node that carries ButFlotage, so the two do not
    // work on the same transform.
    Sway(Picture(envelope, "Picture", "cash/winged_envelope", Fill()).GetNode(), 9);
    home.ButFlotage = envelope;
    return entry;
}

void AddButtons(Node& bar, UIManager& home) {
    // The wheel and the time-limit button are made ahead of the list because each gets something
    // more than a press that opens a popup.
    Node& wheel = Opening(BarButton(bar, "ButChoujiang", Slot(Anchor::TopLeft, 0), "cash/lottery", "抽奖"),
                          home, "ChoujiangPanel");
    home.handChoujiang = SmallHand(wheel, "handChoujiang");
    Node& timeLimit =
        BarButton(bar, "TimeLimitBut", Slot(Anchor::TopRight, 0), "cash/alarm", "限时红包").GetNode();
    timeLimit.Add<TimeLimitBut>();
    // The withdraw button has to stay first: BuildCashBar() takes the front of this list as the
    // place the coins fly to.
    home._ButObj = {
        AddWithdrawButton(bar, home),
        wheel,
        Opening(BarButton(bar, "ButSignIn", Slot(Anchor::TopLeft, 1), "cash/calendar", "签到"), home,
                "SignInPanel"),
        timeLimit,
        Opening(BarButton(bar, "ButRedeemCode", Slot(Anchor::TopRight, 1), "cash/gift", "兑换码"), home,
                "RedeemCodePanel"),
        Opening(BarButton(bar, "ButShareOutBonus", Slot(Anchor::TopLeft, 2), "cash/ingot", "分红"), home,
                "ShareOutBonusPanel"),
        AddEarnMoreAndEnvelope(bar, home),
    };
    home.SetButtonsShown(false);
}

/// Two lines that cross the screen, each on its own plate. Their tracks overhang it, so that the second
/// follows the first and both have left when the first is done.
ZhongjiangRaceShow& AddMarquee(Node& bar) {
    Node& strip = Group(bar, "zhongjiangRace", Across(Anchor::Top, -183, 32));
    const auto addLine = [&strip](std::string name, float lead) -> ZhongjiangRace1& {
        Node& node = Group(strip, std::move(name));
        auto& line = node.Add<ZhongjiangRace1>();
        // Negative margins widen the track beyond the strip. With a lead of 0 it ends 10 past the
        // right edge, with 360 it ends 370 past it, and that difference puts the second line
        // behind the first.
        line.rectArea = UiRect::Of(Group(node, "rectArea", Fill({.left = -200, .right = -lead - 10})));
        AddMarqueeLine(line, 19, Colors::White);
        // AddMarqueeLine() has just filled txtList, so front() is valid. The plate is made a child
        // of the text to take its width and move with it, and reaches 16 beyond it at both ends.
        Node& text = line.txtList.front()->GetNode();
        const Spot around = Fill({.left = -16, .right = -16});
        Raise(Plate(text, "Plate", around, Palette::Ink.WithAlpha(0.28f), Pill).GetNode(), Order::Hud);
        node.SetActive(false);
        return line;
    };
    auto& show = strip.Add<ZhongjiangRaceShow>();
    show.race = addLine("race", 0);
    show.race1 = addLine("race1", 360);
    return show;
}

void AddPopups(Node& canvas, UIManager& home, Node& levelSucceed) {
    // The wheel is built first, to lie under the rest. No order keeps the game paused under more than the
    // wheel and one other popup; that is the credited one, in which every way of earning ends.
    UIAnimator& wheel = BuildChoujiangPanel(canvas);
    // The builders in a braced list run from top to bottom, so this order is also the order in
    // which these popups are stacked. The wheel stands last here although it was built first; its
    // place in the list does not change its place in the stack.
    home._UIPanel = {
        BuildWithdrawDepositPanel(canvas),
        BuildShareOutBonusPanel(canvas, home),
        BuildDetailsPanel(canvas),
        BuildGetSharePanel(canvas),
        BuildSignInPanel(canvas),
        BuildRedeemCodePanel(canvas),
        BuildTimeLimitPanel(canvas),
        BuildNewPeoplePanel(canvas, levelSucceed),
        BuildChoujiangHongbaoPanel(canvas),
        BuildImmediatelyPanel(canvas, levelSucceed),
        wheel,
    };
}

// Lays the coins out as a sunflower spiral: each is turned 137.5 degrees from the one before, and
// the square root keeps the density even. The first lies 44 * sqrt(0.5), about 31, from the middle
// and the last 44 * sqrt(23.5), about 213. They are built inactive and handed to the effect.
void AddCoinEffect(Node& canvas, Node& target) {
    constexpr int coinCount = 24;
    constexpr float goldenAngle = 137.5f;
    Node& node = Group(canvas, "CoinAnimation");
    auto& effect = node.Add<CoinAnimation>();
    effect._EndPos = target;
    for (int i = 0; i < coinCount; ++i) {
        const Vec2 place = DirectionOf(i * goldenAngle) * (44 * std::sqrt(i + 0.5f));
        Node& coin = Picture(node, "Coin", "ui/coin", At(place, {68, 68})).GetNode();
        coin.SetActive(false);
        effect._Coin.emplace_back(coin);
    }
    node.Add<AudioSource>().clip = AudioClip::Load("reward");
    node.Add<AudioManager>();
}

}  // namespace
}  // namespace CashBar

void BuildCashBar(const GameScreens& screens) {
    using namespace CashBar;
    Node& bar = MakeCanvas(Node::Create("CashBar"), Order::CashBar);
    Node& popups = MakeCanvas(Node::Create("CashPopups"), Order::CashPopups);
    // This panel and its child "Window" are dereferenced without a test, so the level-end screen
    // must be complete before the cash bar is built.
    Node& levelEnd = *screens.panels->LevelCompletedCanvasBonusProgression;

    bar.Add<CarvellaConfig>();
    auto& home = bar.Add<UIManager>();
    Node& buttons = Group(bar, "Buttons");
    AddButtons(buttons, home);
    home.zhongjiangRace = AddMarquee(bar);
    AddPopups(popups, home, *levelEnd.Find("Window"));

    Node& test = BuildRedTest(popups);
    Button& openTest = RaisedButton(buttons, "btnTest", At(Anchor::TopRight, {-46, -590}, {84, 48}),
                                    {.caption = "测试", .color = Palette::Violet});
    // The test page is not among the popups in _UIPanel, so its button activates the node directly
    // instead of calling home.Show().
    openTest.onClick.Add({&test, [&test] { test.SetActive(true); }});
    home.btnTest = openTest.GetNode();
    // Called once both canvases have their buttons, those of the test page included.
    AddClickSounds(bar);
    AddClickSounds(popups);
    // The front of _ButObj is the withdraw button. The list is filled by AddButtons(), so this
    // cannot move above that call.
    AddCoinEffect(popups, *home._ButObj.front());

    // The level-end component gets the group of buttons and the marquee, but not the canvas that
    // holds them.
    levelEnd.Add<LevelCompletedCanvasBonus>().SetBut = {buttons, home.zhongjiangRace->GetNode()};
}
