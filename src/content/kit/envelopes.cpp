/*
 * Builds the closed envelope, the opened one with its list of shares, and the small envelopes
 * handed to the flight animation. The closed envelope carries a still seal as its button and a
 * second, flipping seal that starts hidden. The opened one is a column: `AddSection` makes its
 * pieces, and the window's layout stacks them in the order they are added, so the head comes
 * first, then the shares, then the foot. Labels left empty here are reached through the panels'
 * fields.
 */
#include "cash_ui/kit/get_hongbao_panel.h"
#include "cash_ui/kit/hongbao_animtor.h"
#include "cash_ui/kit/show_hongbao_panel.h"
#include "content/kit/kit_panels.h"
#include "content/kit/kit_parts.h"
#include "engine/ui/layout.h"

using namespace QMTOOL;
using namespace Theme;

namespace Kit {
namespace {

// Used for the window and for its sections, which must agree for the column to fill the card.
constexpr float OpenedWidth = 540;

/// A picture in a white frame.
Image& AddSender(Node& parent, Vec2 fromTop) {
    Node& frame = Plate(parent, "Sender", At(Anchor::Top, fromTop, {112, 112}), Colors::White, 27).GetNode();
    return Picture(frame, "icon", "kit/gift", Fill(Margins::All(6)));
}

Node& AddSeal(Node& parent, std::string name, const Spot& spot) {
    Node& seal = Picture(parent, std::move(name), "kit/seal", spot).GetNode();
    Title(seal, "Text", "开", At({0, 6}, {120, 110}), 76, SealInk);
    return seal;
}

void BuildOpenButton(ShowHongBaoPanel& panel, Node& envelope) {
    // The button and the flipping seal share this spot, so swapping one for the other doesn't
    // shift the seal.
    const Spot spot = At({0, -100}, {176, 176});
    panel.butOpen = TouchArea(envelope, "butOpen", spot);
    Node& button = panel.butOpen->GetNode();
    Pulse(AddSeal(button, "Seal", Fill()), 0.05f);
    // A child of the button, so it goes away whenever the button is hidden.
    Node& mark =
        Plate(button, "advertMark", At({0, -166}, {270, 56}), Palette::Ink.WithAlpha(0.25f), Pill).GetNode();
    RowIcon(mark, "Icon", "icons/video", 42, 40, PaleGold);
    Title(mark, "Text", "看视频拆红包", Fill({.left = 64, .right = 16}), 27, PaleGold);
    panel.advertMark = mark;
    PointingHand(button, "Hand", Anchor::Center, {62, -20});

    // Narrows the seal to nothing and widens it again, like a coin turning: the width is 1 at t =
    // 0, 0 at t = 0.5 and 1 at t = 1. The absolute value keeps the character from being mirrored
    // in the second half, and equal ends let the loop join without a jump.
    const auto flip = [](Node& seal, float t) { seal.SetLocalScale({std::abs(std::cos(Pi * t)), 1, 1}); };
    panel.animator =
        Animate(AddSeal(envelope, "animator", spot), {.seconds = 0.33f, .loops = true, .pose = flip});
    panel.animator->SetActive(false);
}

/// A part of the opened envelope's column.
Node& AddSection(Node& window, std::string name, float height) {
    // Just the size matters here, as the window's layout decides the position.
    return Group(window, std::move(name), At({0, 0}, {OpenedWidth, height}));
}

void BuildAmount(GetHongBaoPanel& panel, Node& head) {
    // Takes the distance of a line's middle from the top, counted downward: `line(206, 40)` covers
    // 186 to 226.
    const auto line = [](float y, float height) { return Across(Anchor::Top, -y, height, 30); };
    Picture(head, "Flap", "kit/envelope_flap", Across(Anchor::Top, -75, 150));
    panel.icon = AddSender(head, {0, -124});
    panel.getMame = Title(head, "getMame", "", line(206, 40), 28).SetMarkup(false);
    // With no height and the text held at the bottom, 254 is the level the text stands on, and it
    // grows upward from there. Shrinking has to be off, because no text fits into a height of
    // zero.
    panel.gongXiText = Title(head, "gongXiText", "恭喜发财，大吉大利", line(254, 0), 40, Palette::Amber)
                           .SetShrinkToFit(0)
                           .SetAlignment(Anchor::Bottom);
    panel.money = Title(head, "money", "", line(320, 120), 100, Palette::Red);
    panel.butGetMoney = TouchArea(head, "butGetMoney", line(400, 40));
    panel.allMoney = Text(panel.butGetMoney->GetNode(), "allMoney", "", Fill(), 25, Palette::Slate);
}

FriendItem& AddShare(Node& window, int number) {
    Node& row = AddSection(window, Format("Share{0}", number), 80);
    Rule(row, Anchor::Top, 36, Palette::Sand);
    FriendItem& item = row.Add<FriendItem>();
    item.frienIcon = RowIcon(row, "frienIcon", "kit/avatar", 66, 58);
    // Share 0 is set apart from the others by a rounded avatar here and a red amount below.
    if (number == 0) Rounded(*item.frienIcon, Palette::Cream);
    item.frienName = RowText(row, "frienName", "我", 13, {110, 190}, 25);
    item.frienTime = RowText(row, "frienTime", "", -17, {110, 190}, 19, Palette::Slate);
    item.frienMoney =
        RowText(row, "frienMoney", "", 0, {360, 38}, 28, number == 0 ? Palette::Red : Palette::Ink)
            .SetBold(true)
            .SetAlignment(Anchor::Right);
    return item;
}

}  // namespace

void BuildShowHongBaoPanel(Node& canvas) {
    ShowHongBaoPanel& panel = AddPanel<ShowHongBaoPanel>(canvas, "ShowHongBaoPanel");
    Node& window = Dialog(panel.GetNode(), At({0, 60}, {500, 680}));
    Rays(window, "Rays", At({0, 0}, {1100, 1100}), Palette::Gold.WithAlpha(0.5f));
    Picture(window, "Paper", "kit/envelope_closed", Fill());
    panel.icon = AddSender(window, {0, -110});
    panel.title =
        Title(window, "title", "", Across(Anchor::Top, -222, 60, 30), 40, PaleGold).SetMarkup(false);
    // Lies at the same height as `title`, so the two would overlap if both had text. `title`
    // starts empty, while this one starts with its caption.
    panel.LevelText = Title(window, "LevelText", "红包", Across(Anchor::Top, -222, 76, 30), 58, PaleGold);
    Text(window, "Greeting", "恭喜发财，大吉大利", Across(Anchor::Top, -290, 44), 29,
         PaleGold.WithAlpha(0.85f));
    BuildOpenButton(panel, window);
    panel.butClose = CloseButton(window, "butClose", At(Anchor::TopRight, {-14, -14}, {76, 80}));
    PopIn(panel.butClose->GetNode());
}

void BuildGetHongBaoPanel(Node& canvas) {
    GetHongBaoPanel& panel = AddPanel<GetHongBaoPanel>(canvas, "GetHongBaoPanel");
    Node& window = Dialog(panel.GetNode(), At({0, 60}, {OpenedWidth, 0}));
    window.Add<VerticalLayout>();
    // The width stays as given and the height, 0 above, follows the content: 440 for the head, 4 ×
    // 80 for the shares and 140 for the foot add up to 900.
    window.Add<SizeFitter>(Fit::None, Fit::Preferred);
    // The card is the background of the whole window. Without `ignoreLayout` it would be stacked
    // as one more section.
    Card(window, "Card", Fill()).Add<LayoutElement>().ignoreLayout = true;

    Node& head = AddSection(window, "Head", 440);
    BuildAmount(panel, head);
    panel.butClose = CloseButton(head, "butClose", At(Anchor::TopRight, {-14, -14}, {76, 80}));
    for (int number = 0; number < 4; ++number) panel.friendItem.emplace_back(AddShare(window, number));
    panel.butHide = RaisedButton(AddSection(window, "Foot", 140), "butHide", At({0, 8}, {380, 96}),
                                 {.caption = "开心收下", .icon = "icons/check", .radius = 20});
}

void BuildFlyingEnvelopes(Node& canvas) {
    constexpr int Count = 10;
    Node& node = Group(canvas, "HongBaoAnimtor");
    HongBaoAnimtor& animator = node.Add<HongBaoAnimtor>();
    // A point without size, placed at the withdraw entry, that marks where the flight ends.
    animator.endPos = Group(node, "endPos", At(Anchor::Top, WithdrawEntryCenter, {0, 0}));
    for (int i = 0; i < Count; ++i) {
        // Spreads the envelopes 36 degrees apart, with even ones at a distance of 120 and odd ones
        // at 220, so they form a loose cluster and not a plain ring. The cast comes before the
        // division, which keeps it from rounding to whole numbers.
        const Vec2 start = DirectionOf(360.0f * static_cast<float>(i) / Count) * (i % 2 ? 220.0f : 120.0f);
        Node& envelope = Picture(node, "Envelope", "ui/envelope", At(start, {60, 75})).GetNode();
        // The further an envelope lies to the side, the more it leans, up to 220 / 8 = 27.5
        // degrees.
        envelope.SetLocalAngle(-start.x / 8);
        envelope.SetActive(false);
        animator.hongBao.emplace_back(envelope);
    }
}

}  // namespace Kit
