/*
 * Builds the dividend pages: the five god cards with their counts, the popup that presents a card,
 * and the details with earnings, totals and winners. One table of gods feeds both the page and the
 * popup, so a change of name or picture reaches both. The builders lay out labels with empty text
 * and store references to them in the panel component, which works with them from then on.
 */
#include "cash_ui/bar/details_panel.h"
#include "cash_ui/bar/dividend_cards.h"
#include "cash_ui/bar/hongbao_top_amount.h"
#include "cash_ui/bar/horizonta_update.h"
#include "cash_ui/bar/ui_manager.h"
#include "content/cash_bar/parts.h"
#include "content/cash_bar/popups.h"
#include "engine/ui/layout.h"

using namespace Theme;

namespace CashBar {
namespace {

// The name serves both as the caption on the card and as the name of its node.
struct God {
    CAISHENTYPE kind;
    const char* name;
    const char* art;
    /// On the page of cards.
    Vec2 place;
};
// Three cards stand above two. The columns are 222 apart and a card is 198 wide, which leaves 24
// between neighbours; the lower pair at -111 and 111 is centred under those gaps.
const std::array<God, 5> Gods{{
    {CAISHENTYPE::FUSHEN, "福神", "cash/god_fu", {-222, 270}},
    {CAISHENTYPE::LUSHEN, "禄神", "cash/god_lu", {0, 270}},
    {CAISHENTYPE::SHOUSHEN, "寿神", "cash/god_shou", {222, 270}},
    {CAISHENTYPE::XISHEN, "喜神", "cash/god_xi", {-111, -46}},
    {CAISHENTYPE::CAISHEN, "财神", "cash/god_cai", {111, -46}},
}};
// Six rows of 102 take 612, which is the card's width of 656 less a margin of 22 on each side. A
// seventh would not fit without narrower rows.
constexpr int WinnerRows = 6;

// The centre is a parameter, not read from god.place, because the popup for a single card puts
// every god at the same point.
Node& GodCard(Node& parent, const God& god, Vec2 center) {
    Node& card = Card(parent, god.name, At(center, {198, 274}), Palette::Gold, 26);
    Plate(card, "Paper", Fill({.left = 9, .right = 9, .top = 9, .bottom = 62}), Butter, 18);
    Picture(card, "Portrait", god.art, At(Anchor::Bottom, {0, 148}, {160, 180}));
    Title(card, "Name", god.name, Across(Anchor::Bottom, 31, 46), 34, Maroon);
    return card;
}

Label& Figure(Node& card, std::string name, std::string caption, Vec2 center, float width) {
    // The name is used twice, so it is copied for the tile here and moved into the label only in
    // the last line. The label returned is the empty figure; the caption is not handed out.
    Node& tile = Plate(card, name + "Tile", At(center, {width, 116}), Butter, 20).GetNode();
    Text(tile, "Caption", std::move(caption), Across(Anchor::Bottom, 28, 32, 8), 22, Palette::Slate);
    return Title(tile, std::move(name), "", Across(Anchor::Top, -42, 52, 8), 38, Maroon);
}

Button& QuestionMark(Node& card, std::string name) {
    // The touch area is 72 wide around a mark of 44, so a press slightly beside the mark still
    // counts.
    Button& button = TouchArea(card, std::move(name), At(Anchor::TopRight, {-48, -44}, {72, 72}));
    Badge(button.GetNode(), "Mark", "?", At({0, 0}, {44, 44}), Palette::Orange);
    return button;
}

void AddWinners(Node& body, DetailsPanel& panel) {
    Node& card = Card(body, "Winners", At({0, -332}, {656, 240}));
    Heading(card, "今日合成名单");
    Node& list = Group(card, "FenHongList", Across(Anchor::Bottom, 88, 124, 22));
    auto& line = list.Add<HorizontalLayout>();
    line.alignment = Anchor::Center;
    list.Add<HorizontaUpdate>();
    for (int i = 0; i < WinnerRows; ++i) {
        Node& row = Group(list, "Winner", At({0, 0}, {102, 124}));
        Picture(row, "Icon", "cash/god_cai", At(Anchor::Top, {0, -42}, {80, 80}));
        // A long name stays on one line, since the row has height for no more than one.
        Text(row, "Name", "", Across(Anchor::Bottom, 18, 30, 3), 19).SetWrap(false);
        panel.FenHongList.emplace_back(row);
    }
}

void AddExplanations(Node& page, DetailsPanel& panel) {
    // Hangs under the page itself and not its body, and is added after the body, so it lies over
    // the cards and the top bar.
    Node& popup = Popup(page, "GongLue");
    panel.GongLue = popup;
    Node& sheet = Sheet(popup, "分红攻略", {580, 400});
    // Both texts share this spot, so they can be read only one at a time. They are children of the
    // popup added after the sheet, and so lie on top of it.
    const Spot spot = At({0, -4}, {470, 260});
    Text(popup, "gonglue1",
         "平台每天拿出一部分广告收益，\n平分给所有持有分红神的玩家。\n广告收益越高，分红越多。", spot, 30);
    Text(popup, "gonglue2",
         "集齐福、禄、寿、喜、财五张卡，\n即可合成一位分红神。\n分红神总数有限，合完为止。", spot, 30);
    SheetClose(sheet, "Close").onClick.Add({&popup, [&popup] { popup.SetActive(false); }});
}

}  // namespace

UIAnimator& BuildShareOutBonusPanel(Node& canvas, UIManager& home) {
    const Page page = AddPage(canvas, "ShareOutBonusPanel", "分红神");
    auto& panel = page.node.Add<ShareOutBonusPanel>();
    panel.topAmount = page.topAmount;
    Rays(page.body, "Rays", At({0, 110}, {1100, 1100}), Palette::Gold.WithAlpha(0.6f));
    Title(page.body, "Slogan", "集齐五路神仙，每天领分红", At({0, 490}, {640, 60}), 40, Colors::White);
    for (const God& god : Gods) {
        Node& card = GodCard(page.body, god, god.place);
        // The slot is chosen by the value of the god's kind, not by its row in the table, so the
        // table can be reordered. A kind outside the range makes at() throw.
        panel.ShareText.at(static_cast<std::size_t>(god.kind)) =
            Badge(card, "ShareText", "", At(Anchor::TopRight, {-20, -12}, {58, 44}), Maroon);
    }
    panel.ButSynthesis = GoldButton(page.body, "ButSynthesis", "合成分红神", At({0, -290}, {440, 104}));
    panel.ButGoShare = RaisedButton(page.body, "ButGoShare", At({0, -412}, {440, 92}),
                                    {.caption = "去集分红神", .color = Palette::Orange});
    // This press needs no help from the panel: it opens the other page by name, which is why this
    // builder takes home while the other two do not.
    LinkButton(page.body, "ButDetails", "分红详情", At({0, -508}, {220, 58}), PaleGold)
        .onClick.Add({&home, [&home] { home.Show("DetailsPanel"); }});
    return panel;
}

UIAnimator& BuildGetSharePanel(Node& canvas) {
    auto& panel = Popup(canvas, "GetSharePanel").Add<GetSharePanel>();
    Node& sheet = Sheet(panel.GetNode(), "获得神仙卡", {520, 600});
    // All five cards are stacked on one point, each stored with its kind, so that the one to show
    // can be picked by kind.
    for (const God& god : Gods) panel.Type.push_back({god.kind, GodCard(sheet, god, {0, 54})});
    panel.ButGet = GoldButton(sheet, "ButGet", "收下", At({0, -196}, {320, 96}));
    return panel;
}

UIAnimator& BuildDetailsPanel(Node& canvas) {
    const Page page = AddListPage(canvas, "DetailsPanel", "分红详情");
    auto& panel = page.node.Add<DetailsPanel>();
    panel.hongbaoTopAmount = page.topAmount;

    // The three cards of the page are 36 apart: this one ends at 310 - 220 = 90, Counts reaches
    // from 54 down to -176, and Winners begins at -212. A change to one height means moving the
    // others.
    Node& earnings = Card(page.body, "Earnings", At({0, 310}, {656, 440}));
    Heading(earnings, "昨日每位分红神收益");
    panel.WenHao1 = QuestionMark(earnings, "WenHao1");
    Picture(earnings, "Portrait", "cash/god_cai", At({-170, 44}, {160, 180}));
    panel.YesterDayEarnings =
        Title(earnings, "YesterDayEarnings", "", At({96, 40}, {340, 130}), 104, Palette::Red);
    // Two tiles of 296 centred at -154 and 154 leave 12 between them; the three below, 194 wide
    // and 205 apart, leave 11.
    panel.ADEarnings = Figure(earnings, "ADEarnings", "昨日广告收益（元）", {-154, -136}, 296);
    panel.EveryDayEarnings = Figure(earnings, "EveryDayEarnings", "历史广告收益（元）", {154, -136}, 296);

    Node& counts = Card(page.body, "Counts", At({0, -61}, {656, 230}));
    Heading(counts, "分红神数量");
    panel.WenHao2 = QuestionMark(counts, "WenHao2");
    panel.NetWorkNum = Figure(counts, "NetWorkNum", "全网总数", {-205, -31}, 194);
    panel.ToDay = Figure(counts, "ToDay", "今日合成", {0, -31}, 194);
    panel.OutToDay = Figure(counts, "OutToDay", "尚待合成", {205, -31}, 194);

    AddWinners(page.body, panel);
    AddExplanations(page.node, panel);
    return panel;
}

}  // namespace CashBar
