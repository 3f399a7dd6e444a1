/*
 * Supplies the shared pieces of the cash popups and pages. A popup is a dimmed ground that takes a
 * sheet or an envelope stand; a page has a full backdrop, a body and a top bar with the balance
 * and a back button. Both are built inactive. The functions return the inner label, button or node
 * that a builder has to keep, and the rest of the look is reachable only through the tree.
 */
#include "content/cash_bar/parts.h"

#include "cash_ui/bar/countdown_popup.h"
#include "cash_ui/bar/hongbao_top_amount.h"
#include "cash_ui/bar/zhongjiang_race.h"
#include "content/theme/motion.h"
#include "engine/ui/layout.h"

using namespace Theme;

namespace CashBar {
namespace {

const Vec2 EnvelopeSize{480, 640};
const Vec2 BodySize{720, 1110};

// Switched off before it has any content, so whatever the builders add is not seen until the node
// is activated.
Node& Closed(Node& parent, std::string name) {
    Node& node = Group(parent, std::move(name));
    node.SetActive(false);
    return node;
}

/// A popup grows from nothing as it opens; a ground this large covers the screen from the first step.
void Spread(Image& ground) {
    // Negative margins push each side out by 8000. Over a parent 720 wide the ground is 16,720
    // wide, so at a scale of 0.05 it still spans 836.
    ground.GetRect().Stretch(Margins::All(-8000));
}

HongbaoTopAmount& TopBar(Node& page, std::string title) {
    Node& bar = Group(page, "topAmount", Across(Anchor::Top, -62, 80));
    HongbaoTopAmount& top = bar.Add<HongbaoTopAmount>();
    Title(bar, "Title", std::move(title), At({0, 0}, {260, 64}), 44, PaleGold);
    Node& pill = Plate(bar, "Balance", At(Anchor::Right, {-116, 0}, {196, 56}), Maroon.WithAlpha(0.6f), Pill)
                     .GetNode();
    Picture(pill, "Icon", "ui/envelope", At(Anchor::Left, {32, 0}, {32, 40}));
    // The icon ends at 32 + 16 = 48, so a left margin of 54 keeps the amount 6 clear of it.
    top.txtAmount = Title(pill, "txtAmount", "", Fill({.left = 54, .right = 14}), 28, Colors::White);
    top.btnBack = IconButton(bar, "btnBack", "back", At(Anchor::Left, {62, 0}, {72, 72}));
    top.hand = PointingHand(bar, "hand", Anchor::Left, {74, -12});
    return top;
}

Page PageWith(Node& parent, std::string name, std::string title, const Spot& bodySpot) {
    Node& page = Closed(parent, std::move(name));
    Backdrop(page, "Backdrop", Color::Hex(0xf2594a), Color::Hex(0xb92823));
    Node& body = Group(page, "Body", bodySpot);
    // The top bar is built here, after the body, and so lies over content that reaches up to it.
    return {page, body, TopBar(page, std::move(title))};
}

}  // namespace

Node& Popup(Node& parent, std::string name) {
    Node& popup = Closed(parent, std::move(name));
    Spread(Dim(popup));
    return popup;
}

Page AddPage(Node& parent, std::string name, std::string title) {
    // Keeps the body near the middle of the screen, for a page whose content should stay centred.
    // On a canvas 1280 high the body begins 120 below the top; on one of 1400 it begins at 180.
    return PageWith(parent, std::move(name), std::move(title), At({0, -35}, BodySize));
}

Page AddListPage(Node& parent, std::string name, std::string title) {
    // Fixes the body to the top: its upper edge is 675 - 555 = 120 below the screen's top at any
    // height, so extra height is left at the bottom.
    return PageWith(parent, std::move(name), std::move(title), At(Anchor::Top, {0, -675}, BodySize));
}

Node& Sheet(Node& popup, std::string title, Vec2 size) {
    Node& sheet = Card(popup, "Sheet", At({0, 20}, size), Palette::Red);
    // The ribbon is 104 high and centred 6 below the top edge, so it reaches down to 58. The paper
    // begins at 62, just under it.
    Plate(sheet, "Paper", Fill({.left = 14, .right = 14, .top = 62, .bottom = 14}), Palette::Cream, 28);
    Node& ribbon = Picture(sheet, "Ribbon", "cash/ribbon", At(Anchor::Top, {0, -6}, {440, 104})).GetNode();
    Title(ribbon, "Title", std::move(title), At({0, 9}, {320, 64}), 44, Maroon);
    return sheet;
}

Button& SheetClose(Node& sheet, std::string name) {
    // With its centre 12 inside the corner and a size of 68, the button overhangs the sheet by 22
    // on both sides.
    return CloseButton(sheet, std::move(name), At(Anchor::TopRight, {-12, -12}, {68, 68}));
}

// The label is 300 wide and centred at 200, so its text begins at 50, which is 12 to the right of
// the mark. Aligning it left keeps that gap for a heading of any length.
void Heading(Node& card, std::string text, float y) {
    Plate(card, "Mark", At(Anchor::TopLeft, {34, y}, {8, 28}), Palette::Red, Pill);
    Title(card, "Heading", std::move(text), At(Anchor::TopLeft, {200, y}, {300, 44}), 30)
        .SetAlignment(Anchor::Left);
}

// The rays are added to the popup first and so lie behind. The group returned has the envelope's
// size, which lets the looks simply fill it.
Node& EnvelopeStand(Node& popup) {
    Rays(popup, "Rays", At({0, 60}, {1100, 1100}), Palette::Gold.WithAlpha(0.5f));
    return Group(popup, "Envelope", At({0, 40}, EnvelopeSize));
}

// The headline returned must stay a direct child of the picture, because BuildNewPeoplePanel()
// takes its parent as the whole envelope.
Label& SealedEnvelope(Node& stand, std::string name, std::string headline, std::string smallPrint) {
    Node& look = Picture(stand, std::move(name), "cash/envelope_sealed", Fill()).GetNode();
    Title(look, "Wish", "恭喜发财，大吉大利", At({0, 232}, {380, 44}), 30, PaleGold);
    Text(look, "SmallPrint", std::move(smallPrint), At({0, -232}, {400, 44}), 28, PaleGold);
    return Title(look, "_HeadLine", std::move(headline), At({0, 138}, {400, 100}), 72, Color::Hex(0xfff3bd));
}

Button& Seal(Node& stand, std::string name) {
    Button& button = TouchArea(stand, std::move(name), At({0, -62}, {180, 180}));
    // The pulse is put on the picture inside, so the touch area keeps its size of 180.
    Node& seal = Pulse(Picture(button.GetNode(), "Seal", "cash/seal", Fill()).GetNode(), 0.05f);
    Title(seal, "Text", "开", At({0, 6}, {110, 110}), 84, Maroon);
    return button;
}

// Returns the envelope with both figures, as the caller may put a button on it. The labels start
// empty.
OpenedEnvelope AddOpenedEnvelope(Node& stand, std::string name) {
    Node& look = Picture(stand, std::move(name), "cash/envelope_open", Fill()).GetNode();
    Title(look, "Title", "恭喜获得", At({0, 256}, {340, 50}), 36, Palette::Amber);
    Label& paid = Title(look, "Paid", "", At({0, 170}, {360, 90}), 56, Palette::Red);
    Text(look, "Caption", "当前余额", At({0, 84}, {260, 36}), 26, Palette::Slate);
    return {look, paid, Title(look, "Balance", "", At({0, 36}, {240, 56}), 42)};
}

void AddCountdown(CountdownPopup& popup, Node& stand) {
    popup._Close = TouchArea(stand, "_Close", At(Anchor::TopRight, {14, 14}, {76, 76}));
    Node& button = popup._Close->GetNode();
    const Spot face = Fill(Margins::All(4));
    // Both faces fill the same spot, the waiting disc first and the close icon second; keep this
    // order, since the list carries no other mark of which is which. The time is added after them
    // and so is drawn on top.
    popup._CloseTexture = {
        Picture(button, "Waiting", "ui/disc", face, Colors::White.WithAlpha(0.25f)).GetNode(),
        ButtonFace(button, "Image", face, {.color = Colors::White, .icon = "icons/close"})};
    popup._Timetext = Title(button, "_Timetext", "", face, 38, Colors::White);
}

Button& GoldButton(Node& parent, std::string name, std::string caption, const Spot& spot, std::string icon) {
    Button& button =
        RaisedButton(parent, std::move(name), spot,
                     {.caption = std::move(caption), .color = Palette::Gold, .icon = std::move(icon)});
    // Relies on the child names that RaisedButton() gives. The text is dereferenced without a
    // test, while the icon is tested because a button without one has no such node.
    button.GetNode().Find("Face/Text")->Get<Label>()->color = Maroon;
    if (const Ref<Node> picture = button.GetNode().Find("Face/Icon")) picture->Get<Image>()->color = Maroon;
    return button;
}

void AddMarqueeLine(WinnersMarquee& marquee, float fontSize, Color color) {
    // Needs rectArea to be set already. The line is placed with a width of 0, and the fitter then
    // widens it to its text; with wrapping off, a long message stays on one line.
    Label& line = marquee.rectArea->GetNode().AddChild("Line").Add<Label>("", fontSize, color).SetWrap(false);
    line.GetRect().Place(Anchor::Left, {0, 0}, {0, 30});
    line.GetNode().Add<SizeFitter>(Fit::Preferred, Fit::None);
    marquee.txtList.emplace_back(line);
}

}  // namespace CashBar
