/*
 * Builds the lucky wheel page: the wheel with its button, a counter of the draws left, an
 * automatic mode switch and a scrolling list of milestones. The page is static when it leaves
 * here; `ChoujiangPanel` receives references to the parts that change, and a `ChoujiangJiangli` on
 * each milestone holds those of its row. The wheel hangs from the top of the body, the milestones
 * stand on its bottom and the two plates between them are placed from the centre, so a change of
 * the body's height moves them apart.
 */
#include "cash_ui/bar/choujiang_jiangli.h"
#include "cash_ui/bar/choujiang_panel.h"
#include "cash_ui/bar/full_screen_adapt.h"
#include "cash_ui/bar/hongbao_top_amount.h"
#include "content/cash_bar/parts.h"
#include "content/cash_bar/popups.h"
#include "engine/core/format.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/toggle.h"

using namespace Theme;

namespace CashBar {
namespace {

// How a prize looks on the wheel. Several segments can share one look, and a look without a tint
// of its own keeps white.
struct PrizeLook {
    const char* caption;
    const char* art;
    Color tint = Colors::White;
};
constexpr PrizeLook Coins{"100金币", "cash/coins"};
constexpr PrizeLook Small{"小红包", "ui/envelope"};
constexpr PrizeLook Big{"大红包", "cash/envelopes"};
constexpr PrizeLook Skin{"新刀具", "icons/knife", Palette::Violet};

/// `degrees` runs anticlockwise from the pointer, so turning the wheel that far clockwise brings it there.
void AddSegment(Node& wheel, int degrees, const PrizeLook& prize) {
    // The group has no size and sits on the wheel's centre, so turning it swings the caption and
    // picture around the hub while they keep facing outwards. At 90 degrees the caption, 192 above
    // the centre, ends up 192 to its left.
    Node& segment = Group(wheel, Format("Segment{0}", degrees), At({0, 0}, {0, 0}));
    segment.SetLocalAngle(degrees);
    Title(segment, "Prize", prize.caption, At({0, 192}, {124, 36}), 27, Maroon);
    Picture(segment, "Picture", prize.art, At({0, 136}, {70, 66}), prize.tint);
}

void AddWheel(Node& body, ChoujiangPanel& panel) {
    using Prize = ChoujiangPanel::Prize;
    Node& stand = Group(body, "Wheel", At(Anchor::Top, {0, -300}, {560, 560}));
    Rays(stand, "Rays", At({0, 0}, {1000, 1000}), Palette::Gold.WithAlpha(0.6f));
    Node& wheel = Picture(stand, "rounder", "cash/wheel", At({0, 0}, {480, 480})).GetNode();
    panel.rounder = wheel;
    // The values of `Prize` are themselves angles in degrees, so a changed value moves its picture
    // as well. None of them may equal one of the fixed angles further down, or two prizes would
    // lie on top of each other.
    AddSegment(wheel, static_cast<int>(Prize::Coins), Coins);
    AddSegment(wheel, static_cast<int>(Prize::SmallEnvelope), Small);
    AddSegment(wheel, static_cast<int>(Prize::Skin), Skin);
    AddSegment(wheel, static_cast<int>(Prize::BigEnvelope), Big);
    // The wheel never stops on the other half.
    AddSegment(wheel, 270, Coins);
    AddSegment(wheel, 315, Small);
    AddSegment(wheel, 0, Big);
    AddSegment(wheel, 45, Small);

    // The rim, the pointer and the button are siblings of the wheel and not its children, so they
    // stand still while `rounder` turns.
    Picture(stand, "Rim", "cash/wheel_rim", Fill());
    Picture(stand, "Pointer", "cash/wheel_pointer", At({0, 250}, {64, 84}));
    panel.btnGo = TouchArea(stand, "btnGo", At({0, -3}, {164, 164}));
    Node& hub = Picture(panel.btnGo->GetNode(), "Hub", "cash/seal", Fill()).GetNode();
    Title(hub, "Text", "抽奖", At({0, 5}, {116, 64}), 48, Maroon);
    panel.handChoujiang = PointingHand(stand, "handChoujiang", Anchor::Center, {34, -34});
}

void AddCounterAndSwitch(Node& body, ChoujiangPanel& panel) {
    const Color well = Maroon.WithAlpha(0.6f);
    // On a body 1110 high the wheel ends 25 below the centre and the milestone card begins 126
    // below it. These plates reach from -38 to -106 and so fit between the two.
    Node& left = Plate(body, "DrawsLeft", At({-172, -72}, {300, 68}), well, Pill).GetNode();
    Title(left, "Caption", "剩余次数", At({-42, 0}, {150, 44}), 30, Colors::White);
    panel._Timetext = Title(left, "_Timetext", "", At({78, 0}, {80, 52}), 40, Palette::Gold);
    Node& right = Plate(body, "Auto", At({172, -72}, {300, 68}), well, Pill).GetNode();
    Title(right, "Caption", "自动抽奖", At({-54, 0}, {150, 44}), 30, Colors::White);
    panel.chkAuto = Switch(right, "chkAuto", At({90, 0}, {96, 52}));
}

ChoujiangJiangli& AddMilestone(Node& list, int number, std::string_view art) {
    // The width is that of the card less the list's margins: 656 - 2 * 18 = 620.
    Node& node = Plate(list, Format("Jiangli{0}", number), At({0, 0}, {620, 118}), Butter).GetNode();
    auto& row = node.Add<ChoujiangJiangli>();
    Picture(node, "Picture", art, At(Anchor::Left, {62, 0}, {84, 80}));
    row.txtTitle =
        Title(node, "txtTitle", "", At(Anchor::Left, {280, 20}, {320, 44}), 32).SetAlignment(Anchor::Left);
    row.txtDesc = Text(node, "txtDesc", "", At(Anchor::Left, {280, -24}, {320, 34}), 23, Palette::Slate)
                      .SetAlignment(Anchor::Left);

    // The two badges and the claim button share one place at the right of the row. None is hidden
    // here, so the row's component has to choose which of them shows.
    const Spot state = At(Anchor::Right, {-90, 0}, {140, 52});
    Label& doing = Badge(node, "doing", "进行中", state, Color::Hex(0xe9d9b0));
    doing.SetFontSize(26).color = Palette::Slate;
    // `Badge` returns the label inside the plate. The row keeps the label's parent, so that hiding
    // it takes the plate away too.
    row.doing = doing.GetNode().Parent();
    row.done = Badge(node, "done", "已领取", state, Palette::Green).SetFontSize(26).GetNode().Parent();
    Button& claim = RaisedButton(node, "btnGet", At(Anchor::Right, {-90, 0}, {140, 68}),
                                 {.caption = "领取", .color = Palette::Red});
    claim.onClick.Add({&row, &ChoujiangJiangli::onClickGet});
    row.btnGet = claim.GetNode();
    return row;
}

}  // namespace

UIAnimator& BuildChoujiangPanel(Node& canvas) {
    const Page page = AddPage(canvas, "ChoujiangPanel", "幸运转盘");
    auto& panel = page.node.Add<ChoujiangPanel>();
    panel.topAmount = page.topAmount;
    auto& adapt = page.body.Add<FullScreenAdapt>();
    // The usual height is read from the body itself, so it follows whatever `AddPage` has set:
    // 1110 gives 1190 for the long form. The rect has to be assigned first, because the next line
    // reads through it.
    adapt.rectObj = UiRect::Of(page.body);
    adapt.heightNormal = adapt.rectObj->Height();
    adapt.heightLong = adapt.heightNormal + 80;

    AddWheel(page.body, panel);
    AddCounterAndSwitch(page.body, panel);
    Node& card = Card(page.body, "Milestones", At(Anchor::Bottom, {0, 222}, {656, 414}));
    ScrollView& list = List(card, "List", Fill(), 12, Margins::All(18));
    // Depends on the name that `List` gives to its bar's node. The result is used at once, so the
    // two names must change together.
    panel.scrollBar = list.GetNode().Find("Scrollbar")->Get<Scrollbar>();
    Node& rows = list.content->GetNode();
    // Braced initialisers run from left to right, so the rows enter the list in the order of their
    // numbers.
    panel.jianglis = {AddMilestone(rows, 1, "ui/envelope"), AddMilestone(rows, 2, "cash/envelopes"),
                      AddMilestone(rows, 3, "cash/ingot")};
    return panel;
}

}  // namespace CashBar
