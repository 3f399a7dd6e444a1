/*
 * Builds the withdrawal page, from the balance at the top through the winners' marquee, the
 * amounts with their conditions and the sign-in buttons down to the withdraw button and two links.
 * A closed popup with the withdrawal records belongs to the same page. The helpers add their nodes
 * and store references in the one `WithdrawDepositPanel`, which they share. Amounts, names and
 * records are left blank here, and the money tabs stay hidden behind placeholders.
 */
#include "cash_ui/bar/hongbao_top_amount.h"
#include "cash_ui/bar/withdraw_deposit_panel.h"
#include "cash_ui/bar/zhongjiang_race.h"
#include "content/cash_bar/parts.h"
#include "content/cash_bar/popups.h"
#include "engine/core/format.h"
#include "engine/ui/clip_area.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

using namespace Theme;

namespace CashBar {
namespace {

// What a money tab asks for: levels to pass and videos to watch.
struct Condition {
    int levels;
    int videos;
};
// One entry for each money tab, in the order of the tabs: the second asks for 10 levels and 5
// videos. The seven-day tab has no entry.
constexpr std::array<Condition, 3> TierConditions{{{1, 5}, {10, 5}, {30, 15}}};
constexpr int HistoryRows = 8;
constexpr float CardWidth = 656;

void AddBalance(Node& body, WithdrawDepositPanel& panel) {
    Node& card = Card(body, "Balance", At({0, 456}, {CardWidth, 186}));
    Picture(card, "Wallet", "cash/wallet", At(Anchor::Left, {88, 0}, {120, 120}));
    // `At` places a box by its centre. This takes the left edge instead, so texts of different
    // widths line up: a width of 260 from 168 is centred at 298.
    const auto line = [](float x, float y, Vec2 size) { return At(Anchor::Left, {x + size.x / 2, y}, size); };
    Text(card, "Caption", "我的余额", line(168, 56, {260, 34}), 26, Palette::Slate)
        .SetAlignment(Anchor::Left);
    panel._Money =
        Title(card, "_Money", "", line(168, 2, {280, 72}), 60, Palette::Red).SetAlignment(Anchor::Left);
    Text(card, "Account", "账号", line(168, -56, {52, 30}), 22, Palette::Slate).SetAlignment(Anchor::Left);
    panel._Name =
        Text(card, "_Name", "", line(222, -56, {400, 30}), 22, Palette::Slate).SetAlignment(Anchor::Left);
    panel._ButWithdraw =
        GoldButton(card, "_ButWithdraw", "提现记录", At(Anchor::Right, {-110, 2}, {170, 62}));
}

void AddMarquee(Node& body) {
    Node& strip = Group(body, "Winners", At({0, 324}, {CardWidth - 40, 34}));
    strip.Add<ClipArea>();
    auto& marquee = strip.Add<ZhongjiangRace>();
    marquee.rectArea = UiRect::Of(strip);
    for (int i = 0; i < 3; ++i) AddMarqueeLine(marquee, 22, PaleGold);
}

Toggle& AddTab(Node& row, int tab) {
    // Centres four tabs on the row, from x = -231 to 231. The step of 154 leaves 12 between tabs
    // that are 142 wide.
    const Spot spot = At({(tab - 1.5f) * 154, 0}, {142, 96});
    const bool isTier = tab != WithdrawDepositPanel::SevenDayTab;
    // Seen until the server names the tier.
    if (isTier)
        Text(Plate(row, "Pending", spot, Palette::Sand, 20).GetNode(), "Text", "···", Fill(), 30,
             Palette::Slate);

    // The tab is a sibling of its placeholder, made later and in the same place. The placeholder
    // therefore stays visible while the tab is inactive and is covered once the tab is shown.
    Node& node = Group(row, Format("Toogle{0}", tab), spot);
    Node& look = Group(node, "Look");
    Node& frame = Plate(look, "Selected", Fill(Margins::All(-5)), Palette::Red, 25).GetNode();
    Plate(look, "Plate", Fill(), Butter, 20).hitTarget = true;
    Title(node, "Text", isTier ? "" : "签到7天", Fill({.left = 8, .right = 8}), isTier ? 38 : 30, Maroon);
    Toggle& toggle = node.Add<Toggle>();
    toggle.SetMarks(frame);
    // The first tab creates the group on the row and the later ones find it there, so they all
    // belong to the same group.
    toggle.SetGroup(row.GetOrAdd<ToggleGroup>());
    // A money tab has no text yet and waits hidden. The seven-day tab has a fixed caption and can
    // show from the start.
    node.SetActive(!isTier);
    return toggle;
}

Label& AddTask(Node& area, std::string name, int line, std::string text, std::string_view icon) {
    const Spot spot = At({34, 36.0f - 72 * line}, {490, 56});
    Label& row = Text(area, std::move(name), std::move(text), spot, 29).SetAlignment(Anchor::Left);
    Picture(row.GetNode(), "Icon", icon, At(Anchor::Left, {-38, 0}, {40, 40}), Palette::Amber);
    return row;
}

void AddTasks(Node& card, WithdrawDepositPanel& panel) {
    const Spot spot = At(Anchor::Bottom, {0, 110}, {604, 168});
    Text(Plate(card, "NoTasks", spot, Palette::Sand, 20).GetNode(), "Text", "暂无待完成的任务", Fill(), 27,
         Palette::Slate);
    // Covers the "no tasks" plate exactly, so hiding this node is enough to reveal that message.
    Node& area = Plate(card, "ScrollView", spot, Butter, 20).GetNode();
    panel.ScrollView = area;
    for (int tab = 0; tab < std::ssize(TierConditions); ++tab) {
        // The tabs' task lines lie on top of each other, and some share node names, so they have
        // to be reached through `text` and not by name. The two templates number their values
        // differently. The level text takes the goal first and then the pair: 10, 4, 10 gives
        // "通过10关" and 4/10. The video text takes the progress first and uses the goal twice: 2, 5
        // gives "观看5个视频" and 2/5.
        panel._GameScroll[tab] = {.index = tab,
                                  .levelDes = "通过{0}关　<color=#e8483f>{1}/{2}</color>",
                                  .videoDes = "观看{1}个视频　<color=#e8483f>{0}/{1}</color>",
                                  .text = {AddTask(area, "Levels", 0, "", "icons/knife"),
                                           AddTask(area, "Videos", 1, "", "icons/video")},
                                  .level = TierConditions[tab].levels,
                                  .videoNum = TierConditions[tab].videos};
    }
    // The last entry belongs to the seven-day tab. It keeps the defaults for the templates and
    // goals, because its progress isn't counted in levels or videos.
    panel._GameScroll.back() = {.index = WithdrawDepositPanel::SevenDayTab,
                                .text = {AddTask(area, "Signin", 0, "", "icons/clock"),
                                         AddTask(area, "Signed", 1, "已连续签到7天", "icons/check")}};
}

void AddTiers(Node& body, WithdrawDepositPanel& panel) {
    Node& card = Card(body, "Tiers", At({0, 62}, {CardWidth, 464}));
    Heading(card, "提现金额");
    Node& row = Group(card, "Tabs", Across(Anchor::Top, -132, 96));
    row.Add<WithdrawToggle>();
    for (int tab = 0; tab < WithdrawDepositPanel::TabCount; ++tab) panel.Toogle[tab] = AddTab(row, tab);
    Heading(card, "提现条件", -230);
    AddTasks(card, panel);
}

void AddSignIns(Node& body, WithdrawDepositPanel& panel) {
    Node& card = Card(body, "SignIns", At({0, -264}, {CardWidth, 132}));
    Picture(card, "Calendar", "cash/calendar", At(Anchor::Left, {70, 0}, {84, 84}));
    const auto add = [&card](std::string name, std::string caption, float x) -> Button& {
        return RaisedButton(card, std::move(name), At({x, 0}, {240, 76}),
                            {.caption = std::move(caption), .color = Palette::Orange, .icon = "icons/video"});
    };
    // Shares the page's own back button, so `topAmount` must be set on the panel before this runs.
    card.Add<RedSignInPanel>()._Close = panel.topAmount->btnBack;
    panel.ButSignin = add("ButSignin", "每日签到", -74);
    panel.RedSignIn = add("RedSignIn", "红包签到", 182);
}

TiXianHistoryItem& AddHistoryRow(Node& list, int number) {
    Node& node = Plate(list, Format("Record{0}", number), At({0, 0}, {520, 96}), Butter, 20).GetNode();
    auto& row = node.Add<TiXianHistoryItem>();
    // Counts from 1, like the node's name, while the panel's list of rows counts from 0.
    row.index = number;
    row.textCase =
        Title(node, "textCase", "", At(Anchor::Left, {194, 17}, {340, 38}), 28).SetAlignment(Anchor::Left);
    row.textTime = Text(node, "textTime", "", At(Anchor::Left, {194, -21}, {340, 30}), 22, Palette::Slate)
                       .SetAlignment(Anchor::Left);
    row.textMoney = Title(node, "textMoney", "", At(Anchor::Right, {-94, 0}, {140, 50}), 36, Palette::Red)
                        .SetAlignment(Anchor::Right);
    // Stays hidden until there is a record to show, as its texts are still empty.
    node.SetActive(false);
    return row;
}

void AddHistory(Node& page, WithdrawDepositPanel& panel) {
    // A child of the page and not of the body, so it isn't confined to the area under the top bar.
    Node& popup = Popup(page, "TixianHistoryPanel");
    panel.TixianHistoryPanel = popup;
    Node& sheet = Sheet(popup, "提现记录", {600, 640});
    Node& rows = List(sheet, "List", Fill({.left = 14, .right = 14, .top = 84, .bottom = 36}), 12,
                      {.left = 22, .right = 22})
                     .content->GetNode();
    for (int number = 1; number <= HistoryRows; ++number)
        panel._TiXianHistoryItem.emplace_back(AddHistoryRow(rows, number));
    // Closing hides the popup and keeps its rows for the next time. The reference stays valid for
    // the handler, since the button lives inside the popup.
    SheetClose(sheet, "Close").onClick.Add({&popup, [&popup] { popup.SetActive(false); }});
}

}  // namespace

UIAnimator& BuildWithdrawDepositPanel(Node& canvas) {
    const Page page = AddListPage(canvas, "WithdrawDepositPanel", "提现");
    auto& panel = page.node.Add<WithdrawDepositPanel>();
    // Comes before the helpers because `AddSignIns` takes the back button from it.
    panel.topAmount = page.topAmount;
    // The offsets from here on are counted from the body's centre. The balance card begins at 549
    // and the links end at -545, which nearly fills the 555 on either side, so a taller piece
    // means moving its neighbours.
    AddBalance(page.body, panel);
    AddMarquee(page.body);
    AddTiers(page.body, panel);
    AddSignIns(page.body, panel);
    panel._ButImmediately = GoldButton(page.body, "_ButImmediately", "立即提现", At({0, -422}, {480, 108}));
    panel._ButComplain =
        LinkButton(page.body, "_ButComplain", "投诉建议", At({-110, -518}, {190, 54}), PaleGold);
    panel._ButExplain =
        LinkButton(page.body, "_ButExplain", "提现说明", At({110, -518}, {190, 54}), PaleGold);
    AddHistory(page.node, panel);
    return panel;
}

}  // namespace CashBar
