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
#include "content/theme/motion.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/clip_area.h"
#include "game/screens/canvas_panels_ui_handler.h"
#include "services/stores/carvella_config.h"

using namespace Theme;

namespace CashBar {
namespace {

/// A place in one of the two columns at the screen's edges, counted from the top.
Spot Slot(Vec2 corner, int row) {
    return At(corner, {corner.x == 0 ? 53 : -53, -244 - 112 * row}, {92, 100});
}

Button& BarButton(Node& parent, std::string name, const Spot& spot, std::string_view art,
                  std::string caption) {
    Button& button = TouchArea(parent, std::move(name), spot);
    Node& node = button.GetNode();
    Picture(node, "Halo", "ui/disc", At({0, 8}, {84, 84}), Colors::White.WithAlpha(0.4f));
    Picture(node, "Image", art, At({0, 12}, {68, 68}));
    Badge(node, "Caption", std::move(caption), At({0, -34}, {88, 28}), Palette::Red).SetFontSize(18);
    return button;
}

Node& Opening(Button& button, UIManager& home, const char* popup) {
    button.onClick.Add({&home, [&home, popup] { home.Show(popup); }});
    return button.GetNode();
}

Node& SmallHand(Node& button, std::string name) {
    Node& hand = PointingHand(button, std::move(name), Anchor::Center, {22, 22});
    hand.SetLocalScale(0.34f);
    return hand;
}

Node& AddWithdrawButton(Node& bar, UIManager& home) {
    Button& button = BarButton(bar, "ButWithdrawDeposit", Slot(Anchor::TopLeft, 3), "cash/wallet", "提现");
    Node& node = Opening(button, home, "WithdrawDepositPanel");
    Node& purse = Plate(node, "Balance", At({0, -64}, {88, 28}), Palette::Cream, Pill).GetNode();
    home.ButWithdrawDepositText =
        Title(purse, "ButWithdrawDepositText", "", Fill({.left = 6, .right = 26}), 19, Maroon);
    Title(purse, "Unit", "元", At(Anchor::Right, {-17, 0}, {20, 24}), 16, Maroon);

    Node& bubble = Group(node, "tipTixian", At({6, -108}, {108, 36}));
    Node& look = PopIn(Group(bubble, "Look"));
    Plate(look, "Tail", At(Anchor::Top, {-6, -2}, {16, 16}), Palette::Gold, 3).GetNode().SetLocalAngle(45);
    Plate(look, "Plate", Fill(), Palette::Gold, 12);
    auto& tip = bubble.Add<HongbaoTixianTip>();
    tip.txtTip = Title(look, "txtTip", "", Fill({.left = 6}), 16, Maroon);
    home.tipTixian = tip;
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
    constexpr float drift = 44;
    Node& lane = Group(entry, "Lane", At(Anchor::TopRight, {-48 - ButFlotage::EndX, -590}, {0, 0}));
    Node& envelope = TouchArea(lane, "ButFlotage", At({ButFlotage::EndX - drift, 0}, {96, 96})).GetNode();
    envelope.Add<ButFlotage>();
    Sway(Picture(envelope, "Picture", "cash/winged_envelope", Fill()).GetNode(), 9);
    home.ButFlotage = envelope;
    return entry;
}

void AddButtons(Node& bar, UIManager& home) {
    Node& wheel = Opening(BarButton(bar, "ButChoujiang", Slot(Anchor::TopLeft, 0), "cash/lottery", "抽奖"),
                          home, "ChoujiangPanel");
    home.handChoujiang = SmallHand(wheel, "handChoujiang");
    Node& timeLimit =
        BarButton(bar, "TimeLimitBut", Slot(Anchor::TopRight, 0), "cash/alarm", "限时红包").GetNode();
    timeLimit.Add<TimeLimitBut>();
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

/// Two lines in one strip. Their tracks overhang it, so that the second follows the first and both have left
/// the strip when the first is done.
ZhongjiangRaceShow& AddMarquee(Node& bar) {
    Node& strip = Group(bar, "zhongjiangRace", At(Anchor::Top, {0, -183}, {460, 32}));
    const auto addLine = [&strip](std::string name, float lead) -> ZhongjiangRace1& {
        Node& node = Group(strip, std::move(name));
        if (lead == 0) Plate(node, "Plate", Fill(), Palette::Ink.WithAlpha(0.28f), Pill);
        Node& window = Group(node, "Window", Fill({.left = 12, .right = 12}));
        window.Add<ClipArea>();
        auto& line = node.Add<ZhongjiangRace1>();
        line.rectArea = UiRect::Of(Group(window, "rectArea", Fill({.left = -170, .right = -lead})));
        AddMarqueeLine(line, 19, Colors::White);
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
    Node& levelEnd = *screens.panels->LevelCompletedCanvasBonusProgression;

    bar.Add<CarvellaConfig>();
    auto& home = bar.Add<UIManager>();
    Node& buttons = Group(bar, "Buttons");
    AddButtons(buttons, home);
    home.zhongjiangRace = AddMarquee(bar);
    AddPopups(popups, home, *levelEnd.Find("Window"));

    Node& test = BuildRedTest(popups);
    Button& openTest = RaisedButton(buttons, "btnTest", At(Anchor::TopRight, {-53, -700}, {84, 48}),
                                    {.caption = "测试", .color = Palette::Violet});
    openTest.onClick.Add({&test, [&test] { test.SetActive(true); }});
    home.btnTest = openTest.GetNode();
    AddCoinEffect(popups, *home._ButObj.front());

    levelEnd.Add<LevelCompletedCanvasBonus>().SetBut = {buttons, home.zhongjiangRace->GetNode()};
}
