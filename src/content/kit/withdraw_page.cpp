/*
 * Builds the withdrawal page: a balance card, a list of amounts to choose from, the button that
 * withdraws and a hint for success. BuildGetMoneyPanel makes the page and passes the panel on to
 * its helpers, which store in its fields the labels, list and nodes that change later. The amount
 * rows are made in advance and start inactive, and a waiting notice covers the list for as long as
 * the first of them stays so.
 */
#include "cash_ui/kit/get_money_panel.h"
#include "content/kit/kit_panels.h"
#include "content/kit/kit_parts.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

using namespace QMTOOL;
using namespace Theme;

namespace Kit {
namespace {

constexpr int AmountRows = 9;
// From the top of the page. The balance card ends at 326 and the heading for the choice, placed
// relative to this value, runs from 351 to 401.
constexpr float ListTop = 410;

void BuildBalance(GetMoneyPanel& panel) {
    Node& card =
        Card(panel.GetNode(), "Balance", Across(Anchor::Top, -228, 196, PageMargin), Palette::Red, 32);
    // The right inset of 220 keeps the text off the disc, which begins 188 from the card's right
    // edge.
    RowText(card, "Caption", "我的余额", 62, {36, 220}, 26, PaleGold);
    panel.allMoney = RowText(card, "allMoney", "", 2, {34, 220}, 68, Colors::White).SetBold(true);
    panel.id = RowText(card, "id", "", -62, {36, 220}, 22, Colors::White.WithAlpha(0.8f));
    Picture(card, "Glow", "ui/disc", At(Anchor::Right, {-110, 0}, {156, 156}), PaleGold);
    Picture(card, "Envelope", "ui/envelope", At(Anchor::Right, {-110, 0}, {86, 108}))
        .GetNode()
        .SetLocalAngle(-12);
}

void AddAmountRow(Node& list, ToggleGroup& group, int number) {
    Image& plate = Plate(list, ToText(number), At({0, 0}, {600, 88}), Colors::White, 19);
    plate.hitTarget = true;
    Node& row = plate.GetNode();
    MoneyItem& item = row.Add<MoneyItem>();
    RowText(row, "Sign", "￥", -2, {26, 26}, 28, Palette::Red).SetBold(true);
    item.moneyTitle = RowText(row, "moneyTitle", "", 0, {58, 340}, 40).SetBold(true);
    item.condition =
        RowText(row, "condition", "", 0, {340, 96}, 25, Palette::Slate).SetAlignment(Anchor::Right);

    // Used twice: for the grey disc on the row and for the green one on the outline. As the
    // outline fills the row, the green disc lands exactly on the grey one.
    const Spot radio = At(Anchor::Right, {-50, 0}, {44, 44});
    Picture(row, "Radio", "ui/disc", radio, Hairline);
    Image& outline = Picture(row, "Chosen", "kit/ring", Fill(), Palette::Green);
    // The ring has to stretch to the wide row instead of keeping its own proportions.
    outline.keepAspect = false;
    outline.borderScale = 0.7f;
    Node& tick = Picture(outline.GetNode(), "Disc", "ui/disc", radio, Palette::Green).GetNode();
    Picture(tick, "Tick", "icons/check", Fill(Margins::All(7)));

    item.toggle = row.Add<Toggle>();
    item.toggle->disabledColor = Colors::White.WithAlpha(0.45f);
    // One mark is enough, because the green disc and its tick are children of the outline and
    // appear with it.
    item.toggle->SetMarks(outline.GetNode());
    // Rows that share the group exclude each other, so one amount at most is chosen.
    item.toggle->SetGroup(group);
    // Stays hidden until there is an amount to show in it.
    row.SetActive(false);
}

void BuildAmounts(GetMoneyPanel& panel) {
    Node& page = panel.GetNode();
    RowText(Group(page, "Choice", Across(Anchor::Top, 34 - ListTop, 50)), "Text", "选择提现金额", 0, {32, 32},
            29)
        .SetBold(true);
    // The bottom margin leaves room for the withdraw button, whose upper edge lies at 222.
    ScrollView& view =
        List(page, "Amounts", Fill({.top = ListTop, .bottom = 250}), 12, {PageMargin, PageMargin, 4, 4});
    Node& list = view.content->GetNode();
    ToggleGroup& group = list.Add<ToggleGroup>();
    for (int number = 0; number < AmountRows; ++number) AddAmountRow(list, group, number);
    panel.itemTransform = list;

    // A child of the view and not of the list, so it does not scroll and does not count as a row.
    const Ref<Node> waiting = Group(view.GetNode(), "Waiting");
    Picture(*waiting, "Icon", "icons/clock", At({0, 60}, {84, 84}), Palette::Slate.WithAlpha(0.5f));
    Text(*waiting, "Text", "正在等待网络…", At({0, -20}, {500, 44}), 28, Palette::Slate);
    // The follower sits on the page because it runs only while its node is active: on the notice
    // itself it would stop with the first hiding and never bring the notice back. Child(0) is row
    // 0, so the rows have to exist by now.
    EachFrame(page,
              {page, [waiting, first = Ref(list.Child(0))] { waiting->SetActive(!first->IsActive()); }});
}

Node& BuildSuccessHint(Node& page) {
    Node& hint = Group(page, "GuidePanel");
    Dim(hint);
    // The theme's PopIn works here, unlike in a kit panel, because this hint is shown by
    // activating its node.
    Node& card = PopIn(Card(hint, "Card", At({0, 250}, {500, 340})));
    Node& disc =
        Picture(card, "Disc", "ui/disc", At(Anchor::Top, {0, -10}, {150, 150}), Palette::Green).GetNode();
    Picture(disc, "Tick", "icons/check", Fill(Margins::All(26)));
    Title(card, "Title", "提现成功", At({0, 30}, {440, 70}), 52);
    Text(card, "Text", "记录已放入系统消息", At({0, -40}, {440, 44}), 28, Palette::Slate);
    Text(card, "GoOn", "点击任意位置继续", At({0, -116}, {440, 40}), 24, Palette::Amber);
    hint.SetActive(false);
    return hint;
}

}  // namespace

void BuildGetMoneyPanel(Node& canvas) {
    GetMoneyPanel& panel = AddPanel<GetMoneyPanel>(canvas, "GetMoneyPanel");
    Node& page = panel.GetNode();
    Page(page, "提现", 108);
    panel.butClose = BackButton(page, "butClose");
    panel.butNeed =
        LinkButton(page, "butNeed", "提现说明", At(Anchor::TopRight, {-88, -54}, {150, 54}), Palette::Blue);
    BuildBalance(panel);
    BuildAmounts(panel);
    panel.butWeChat = RaisedButton(page, "butWeChat", At(Anchor::Bottom, {0, 170}, {560, 104}),
                                   {.caption = "提现到微信", .icon = "kit/messages", .radius = 20});
    // Added last, so that its dimming lies over the rest of the page.
    panel.GuidePanel = BuildSuccessHint(page);
}

}  // namespace Kit
