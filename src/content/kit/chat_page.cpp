/*
 * Builds the chat page and provides the functions that build its rows. `BuildChatPanel` lays out
 * the header, the scrolling list and the footer, stores their parts in the panel and gives it
 * three named row builders. A row begins with `StartRow`, which makes the `ChatItem`, avatar and
 * name, and goes on with `AddBubble`, which stores its button in that item. The corner passed
 * through these calls picks the side, so left and right rows share their code.
 */
#include "cash_ui/kit/chat_base.h"
#include "cash_ui/kit/chat_panel.h"
#include "content/kit/kit_panels.h"
#include "content/kit/kit_parts.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"

using namespace QMTOOL;
using namespace Theme;

namespace Kit {
namespace {

/// The native advert and the phone's banner lie under its input line.
constexpr float FooterHeight = AdvertSlot::Clearance + 96;
/// From a row's side to its name and bubble, and from its top to its bubble.
const Vec2 BubbleInset{126, 38};

/// Measured from a top corner of the row, inward and down.
Vec2 Inward(Vec2 corner, Vec2 distance) {
    // Up is positive, so the y distance is negated for both corners, and x just for the right one:
    // {66, 48} becomes {66, -48} at the top left and {-66, -48} at the top right.
    return {corner == Anchor::TopLeft ? distance.x : -distance.x, -distance.y};
}

ChatItem& StartRow(Node& row, Vec2 corner) {
    UiRect::Of(row);
    ChatItem& item = row.Add<ChatItem>();
    item.icon = Picture(row, "icon", "kit/avatar", At(corner, Inward(corner, {66, 48}), {84, 84}));
    if (corner == Anchor::TopRight) Rounded(*item.icon, Palette::Mist);
    // The spot gives the middle of a box 400 wide, so 126 + 204 puts the near edge of the name at
    // 130, just inside the bubble's edge. `corner.x` doubles as the alignment, which keeps the
    // name on its avatar's side. Markup is off so that tags in a name show as plain text.
    item.name = Text(row, "name", "", At(corner, Inward(corner, {BubbleInset.x + 204, 18}), {400, 32}), 22,
                     Palette::Slate)
                    .SetAlignment({corner.x, 0.5f})
                    .SetWrap(false)
                    .SetMarkup(false);
    return item;
}

Image& AddBubble(ChatItem& item, std::string name, Vec2 corner, Vec2 size, Color color) {
    Image& bubble = Plate(item.GetNode(), std::move(name), Fill(), color, 20);
    // The bubble is held by its own corner, not by its middle, so when its size changes it grows
    // inward and down, away from the avatar and name.
    bubble.GetRect().Place(corner, Inward(corner, BubbleInset), size);
    bubble.hitTarget = true;
    item.ButItem = bubble.GetNode().Add<Button>();
    // A scale of 1 keeps the bubble from shrinking while it is pressed.
    item.ButItem->pressedScale = 1;
    return bubble;
}

void BuildTextRow(Node& row, Vec2 corner, Color color) {
    ChatItem& item = StartRow(row, corner);
    Node& bubble = AddBubble(item, "Bubble", corner, {100, 70}, color).GetNode();
    // The layout and the fitter size the bubble to its text plus padding, so the 100 by 70 given
    // above is just a starting size. Shrinking the text is turned off below, since the bubble is
    // to adapt to the text and not the reverse.
    bubble.Add<VerticalLayout>().padding = {24, 24, 18, 18};
    bubble.Add<SizeFitter>();
    item.title = Text(bubble, "title", "", At({0, 0}, {100, 40}), 28)
                     .SetShrinkToFit(0)
                     .SetMarkup(false)
                     .SetAlignment(Anchor::Left);
}

void BuildEnvelopeRow(Node& row) {
    // The bubble starts 38 down and is 162 high, so it ends at 200 and leaves 22 free before the
    // next row.
    UiRect::Of(row).SetHeight(222);
    ChatItem& item = StartRow(row, Anchor::TopLeft);
    item.succeed = Sprite::Load("art/kit/bubble_envelope");
    item.fail = Sprite::Load("art/kit/bubble_taken");
    item.itemBj = AddBubble(item, "Envelope", Anchor::TopLeft, {490, 162}, Colors::White);
    item.itemBj->borderScale = 1;

    Node& bubble = item.itemBj->GetNode();
    Picture(bubble, "Picture", "ui/envelope", At(Anchor::Left, {58, 22}, {70, 86}));
    item.title = RowText(bubble, "title", "", 22, {110, 16}, 29, Colors::White).SetBold(true);
    // The world group's titles may have two lines.
    item.title->GetRect().SetHeight(92);
    // Covers the lowest 46 of the bubble. The title box, 92 high and centred 22 above the middle,
    // reaches down to 57, so two lines of title stay clear of it.
    Node& foot = Group(bubble, "Foot", Across(Anchor::Bottom, 23, 46));
    Rule(foot, Anchor::Top, 22, Colors::White.WithAlpha(0.35f));
    item.videoText = RowText(foot, "videoText", "", 0, {24, 24}, 21, Colors::White);
    item.finger = PointingHand(bubble, "finger", Anchor::Right, {-70, 0});
    item.finger->SetActive(false);
}

void BuildFooters(ChatPanel& panel) {
    Node& footer = Group(panel.GetNode(), "Footer", Across(Anchor::Bottom, FooterHeight / 2, FooterHeight));
    footer.Add<Image>(Colors::White);
    Rule(footer, Anchor::Top, 0);
    // From 20 to 96 below the footer's top, which is the 96 that `FooterHeight` adds to the
    // advert's clearance. The muted notice and the input line both use this spot, and neither is
    // hidden here.
    const Spot line = Across(Anchor::Top, -58, 76, PageMargin);

    Node& muted = Plate(footer, "noInput", line, Palette::Mist, 18).GetNode();
    Picture(muted, "Lock", "icons/lock", At({-104, 0}, {34, 34}), Palette::Slate);
    Text(muted, "Text", "全员禁言中", At({14, 0}, {180, 44}), 28, Palette::Slate);
    panel.noInput = muted;

    Node& input = Group(footer, "yesInput", line);
    // The button takes the last 148 of the line, so an inset of 164 leaves a gap of 16 beside the
    // field.
    panel.setChatText = TextField(input, "setChatText", "和邻居们聊两句", Fill({.right = 164}));
    panel.setChatText->characterLimit = 60;
    panel.butSend = RaisedButton(input, "butSend", At(Anchor::Right, {-74, 0}, {148, 76}),
                                 {.caption = "发送", .radius = 20});
    panel.yesInput = input;
}

}  // namespace

void BuildChatPanel(Node& canvas) {
    ChatPanel& panel = AddPanel<ChatPanel>(canvas, "ChatPanel");
    Node& page = panel.GetNode();
    panel.title = Page(page, "");
    panel.butClose = BackButton(page, "butClose");
    ScrollView& list =
        List(page, "Lines", Fill({.top = HeaderHeight, .bottom = FooterHeight}), 0, {.top = 20, .bottom = 8});
    panel.content = list.content->GetNode();
    panel.scrollbarVertical = list.GetNode().GetInChildren<Scrollbar>();
    BuildFooters(panel);

    // Each pairs a name with the function that builds such a row. The lambdas capture nothing, so
    // the panel can keep them after this function returns.
    panel.envelopeRow = {"EnvelopeRow", BuildEnvelopeRow};
    panel.chatRow = {"ChatRow", [](Node& row) { BuildTextRow(row, Anchor::TopLeft, Colors::White); }};
    panel.ownRow = {"OwnRow", [](Node& row) { BuildTextRow(row, Anchor::TopRight, Color::Hex(0xa4ea7c)); }};
}

}  // namespace Kit
