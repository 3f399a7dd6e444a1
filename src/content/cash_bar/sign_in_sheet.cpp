/*
 * Lays out the daily sign-in popup: seven day tiles in two rows, with the rewards for time online
 * below them on the same sheet. Both halves take their places from one grid and their contents
 * from one tile filler, so a change to either shows in both. The amounts start empty and the marks
 * hidden; labels, marks and buttons are handed to the panel and item components through their
 * fields.
 */
#include "cash_ui/bar/on_line.h"
#include "cash_ui/bar/sign_in_panel.h"
#include "content/cash_bar/parts.h"
#include "content/cash_bar/popups.h"
#include "engine/core/format.h"

using namespace Theme;

namespace CashBar {
namespace {

constexpr int Columns = 4;
constexpr float Pitch = 142;
const Vec2 TileSize{130, 168};

// The row of four is centred on the parent: column 0 lands at -1.5 * 142 = -213 and column 3 at
// 213. A wider tile is centred over the columns it covers: column 2 with a span of 2 gives x = 142
// and a width of 272, from the left edge of column 2 to the right edge of column 3.
Spot TileSpot(int column, float y, int span = 1) {
    const float x = (column + (span - Columns) / 2.0f) * Pitch;
    return At(Anchor::Top, {x, y}, TileSize + Vec2((span - 1) * Pitch, 0));
}

/// Fills a tile; the result is the text for its amount.
Label& FillTile(Node& tile, std::string caption, std::string_view art) {
    Plate(tile, "Plate", Fill(), Butter, 20);
    Title(tile, "Caption", std::move(caption), Across(Anchor::Top, -25, 32, 6), 23, Palette::Amber);
    Picture(tile, "Picture", art, At({0, 0}, {88, 72}));
    return Title(tile, "Text", "", Across(Anchor::Bottom, 26, 36, 6), 28, Palette::Red);
}

// A pale wash with a tick, laid over the whole tile. It starts hidden, and the caller must keep
// the result in its item, as nothing here shows it.
Node& TakenMark(Node& tile, std::string name) {
    Node& mark = Plate(tile, std::move(name), Fill(), Palette::Cream.WithAlpha(0.6f), 20).GetNode();
    Node& disc = Picture(mark, "Disc", "ui/disc", At({0, 0}, {60, 60}), Palette::Green).GetNode();
    Picture(disc, "Check", "icons/check", Fill(Margins::All(11)));
    mark.SetActive(false);
    return mark;
}

SignInItem& AddDay(Node& sheet, int index) {
    const bool last = index == 6;
    // Days 1 to 4 fill the first row. Day 6 has index 5, so it takes column 1 of the second row,
    // at y = -230 - 182 = -412. Day 7 covers the last two columns, which leaves no gap.
    const Spot spot = TileSpot(index % Columns, -230 - 182 * (index / Columns), last ? 2 : 1);
    Node& tile = TouchArea(sheet, Format("Day{0}", index + 1), spot).GetNode();
    auto& day = tile.Add<SignInItem>();
    // Made before the tile's plate and 5 larger on each side, so that a red rim is left around it.
    // The corner radius grows by the same 5, from 20 to 25.
    day._PithOn = Plate(tile, "PitchOn", Fill(Margins::All(-5)), Palette::Red, 25).GetNode();
    day._PithOn->SetActive(false);
    const char* art = last ? "cash/ingot" : index < Columns ? "ui/envelope" : "cash/envelopes";
    day._MoneyText = FillTile(tile, Format("第{0}天", index + 1), art);
    day._Succeed = TakenMark(tile, "Succeed");
    return day;
}

void AddOnlineRewards(Node& sheet) {
    Node& area = Group(sheet, "OnLine", Across(Anchor::Bottom, 210, 400));
    auto& online = area.Add<OnLine>();
    Heading(area, "在线奖励", -30);
    for (int i = 0; i < OnLine::RewardCount; ++i) {
        // The rewards don't wrap to a second row: a fifth would stand at x = 355, past the sheet's
        // half width of 315.
        Node& tile = Group(area, Format("Reward{0}", i + 1), TileSpot(i, -152));
        auto& reward = tile.Add<OnLineItem>();
        // `_Time` is divided by 60 for the caption, so 300 reads as 5 minutes.
        reward._Money = FillTile(tile, Format("{0}分钟", OnLine::_Time[i] / 60), "cash/alarm");
        reward._Pitch = TakenMark(tile, "Pitch");
        online._OnLineItem[i] = reward;
    }
    online._Get = GoldButton(area, "_Get", "领取在线奖励", At(Anchor::Bottom, {0, 84}, {400, 92}));
}

}  // namespace

UIAnimator& BuildSignInPanel(Node& canvas) {
    auto& panel = Popup(canvas, "SignInPanel").Add<SignInPanel>();
    Node& sheet = Sheet(panel.GetNode(), "每日签到", {630, 930});
    // Clear of the advert strip.
    UiRect::Of(sheet).SetAnchoredPosition({0, 80});
    Text(sheet, "Note", "每天看一段视频签到，连续7天红包更大", Across(Anchor::Top, -106, 40, 40), 26,
         Palette::Slate);
    // The array's size sets the number of days, but `AddDay` takes index 6 for the last one; the
    // two must change together.
    for (int i = 0; i < std::ssize(panel._SignInItem); ++i) panel._SignInItem[i] = AddDay(sheet, i);
    AddOnlineRewards(sheet);
    panel._ButClose = SheetClose(sheet, "_ButClose");
    return panel;
}

}  // namespace CashBar
