/*
 * Builds two panels of the kit on a given canvas: one with a withdraw entry above a bar of three
 * tabs, the other a page with three conversation cards. Both builders get a hidden panel from
 * AddPanel, let the helpers add nodes under it and keep references to them in the panel's fields.
 * Tabs and cards alike carry a ButItem with the GROUP they stand for. Two looks follow other state
 * through EachFrame: the bar's height follows the native advert, and a tab icon's tint follows its
 * caption.
 */
#include "cash_ui/kit/but_item.h"
#include "cash_ui/kit/main_panel.h"
#include "cash_ui/kit/news_panel.h"
#include "content/kit/kit_panels.h"
#include "content/kit/kit_parts.h"
#include "services/adverts/yuans_ht_panel.h"

using namespace QMTOOL;
using namespace Theme;

namespace Kit {
namespace {

// Three tabs take 672 of the bar's 688 units, which leaves 8 free at either end.
constexpr float TabWidth = 224;
constexpr float BarHeight = 102;

void BuildWithdrawEntry(MainPanel& panel) {
    Node& entry = ButtonFace(panel.GetNode(), "tiXian", At(Anchor::Top, WithdrawEntryCenter, {260, 64}),
                             {.color = Palette::Red});
    Node& face = *entry.Find("Face");
    RowIcon(face, "Coin", "kit/seal", 31, 42);
    Title(face, "Sign", "￥", At(Anchor::Left, {31, 1}, {36, 36}), 24, SealInk);
    // The amount gets what the coin and the badge leave free: the coin ends 52 from the left and
    // the badge begins 85 from the right, so 116 of the 260 units remain.
    panel.money = Title(face, "money", "0元", Fill({.left = 56, .right = 88}), 28, Colors::White);
    Badge(face, "Withdraw", "提现", At(Anchor::Right, {-47, 0}, {76, 40}), Palette::Gold);
    panel.tiXian = entry;
    entry.Add<Button>().onClick.Add({&panel, &MainPanel::ButTixianClick});
}

ButItem& AddTab(Node& bar, std::string name, GROUP group, std::string caption, float x) {
    Node& tab = TouchArea(bar, std::move(name), At({x, 0}, {TabWidth, BarHeight})).GetNode();
    Title(tab, "Text", std::move(caption), At({0, -30}, {TabWidth, 34}), 23);
    ButItem& item = tab.Add<ButItem>();
    item.itemType = group;
    return item;
}

/// The icon takes its caption's colour.
void AddTabIcon(ButItem& tab, std::string_view art) {
    Node& node = tab.GetNode();
    const Ref<Image> icon = Picture(node, "Icon", art, At({0, 16}, {54, 54}));
    // AddTab has to have made "Text" before this, since the result of the lookup is used at once.
    const Ref<Label> caption = node.Find("Text")->Get<Label>();
    EachFrame(node, {node, [icon, caption] { icon->color = caption->color; }});
}

// The hint hangs from the level tab, so it rises with the bar when an advert opens. Its own box
// has no size: the middle of the bubble lies 200 above the tab's top edge, that of the hand 18. It
// starts hidden, and panel.finger is the handle for showing it.
Node& BuildFinger(Node& levelTab) {
    Node& finger = Group(levelTab, "Finger", At(Anchor::Top, {0, 0}, {0, 0}));
    Node& bubble = Plate(finger, "Bubble", At({0, 200}, {400, 84}), Palette::Ink, 34).GetNode();
    RowIcon(bubble, "Icon", "icons/knife", 56, 54, Palette::Gold);
    Title(bubble, "Text", "去闯关，切水果！", Fill({.left = 92, .right = 20}), 34, Colors::White);
    Pulse(bubble, 0.03f);
    PointingHand(finger, "Hand", Anchor::Center, {0, 18}).SetLocalAngle(158);
    finger.SetActive(false);
    return finger;
}

/// Low on the screen, unless the native advert is open: then the bar keeps above it.
void KeepClearOfAdvert(Node& bar) {
    const Ref<UiRect> rect = UiRect::Of(bar);
    // Read once, before the follower can move the bar, so that it stays the place given by
    // BuildBottomBar.
    const Vec2 low = rect->AnchoredPosition();
    // A position is that of the bar's middle, so half the height, 51, is added to put its lower
    // edge at the clearance.
    const Vec2 raised{low.x, AdvertSlot::Clearance + BarHeight / 2};
    EachFrame(bar, {bar, [rect, low, raised] {
                        const Vec2 place = YuansHTPanel::IsYuansShown() ? raised : low;
                        if (rect->AnchoredPosition() != place) rect->SetAnchoredPosition(place);
                    }});
}

void BuildBottomBar(MainPanel& panel) {
    Node& bar =
        Card(panel.GetNode(), "down", At(Anchor::Bottom, {0, 99}, {688, BarHeight}), Colors::White, 36);
    KeepClearOfAdvert(bar);
    ButItem& messages = AddTab(bar, "TabMessages", GROUP::NEW, "消息", -TabWidth);
    ButItem& level = AddTab(bar, "TabLevel", GROUP::LEVEL, "闯关", 0);
    ButItem& me = AddTab(bar, "TabMe", GROUP::ME, "我的", TabWidth);
    AddTabIcon(messages, "kit/messages");
    AddTabIcon(me, "kit/me");
    // Made without AddTabIcon, so this icon keeps its own colours. It reaches 69 above the tab's
    // middle and so stands 18 out of the bar, whose half height is 51.
    Picture(level.GetNode(), "Icon", "kit/level", At({0, 28}, {82, 82}));
    messages.newsHint = Badge(messages.GetNode(), "Unread", "", At({42, 32}, {54, 30}));

    panel.down = bar;
    // Left to right, as the tabs stand on the bar.
    panel.butItem = {messages, level, me};
    panel.finger = BuildFinger(level.GetNode());
    panel.tabColor = Palette::Ink;
    panel.chosenTabColor = Palette::Green;
}

// Cards are stacked from below the header by their place, 174 apart: the middles of places 0, 1
// and 2 lie at -282, -456 and -630. The third card ends at -708, just above the closing line of
// BuildNewsPanel at -760, which has to move if a card is added.
NewsItem& AddConversation(Node& page, int place, std::string name, GROUP group, std::string_view art,
                          std::string title) {
    constexpr float Height = 156;
    const float y = -HeaderHeight - PageMargin - Height / 2 - static_cast<float>(place) * (Height + 18);
    Image& plate =
        Plate(page, std::move(name), Across(Anchor::Top, y, Height, PageMargin), Colors::White, 28);
    plate.hitTarget = true;
    Node& row = plate.GetNode();
    row.Add<Button>().pressedScale = 0.98f;
    row.Add<ButItem>().itemType = group;

    Node& icon = RowIcon(row, "Icon", art, 78, 104).GetNode();
    Badge(icon, "Image", "", At(Anchor::TopRight, {-8, -4}, {54, 34}));
    RowText(Group(row, "Image", Fill()), "Title", std::move(title), 26, {158, 70}, 34).SetBold(true);
    // RowText turns markup off; this line turns it on again for the message preview.
    RowText(row, "content", "大家正在聊天", -26, {158, 70}, 26, Palette::Slate).SetMarkup(true);
    Picture(row, "Arrow", "icons/forward", At(Anchor::Right, {-40, 0}, {32, 32}),
            Palette::Slate.WithAlpha(0.6f));

    NewsItem& item = row.Add<NewsItem>();
    // Comes after the children are built and before chatNumberIcon is used, which no line here
    // assigns.
    item.FillMissingReferences();
    item.chatNumberIcon->SetActive(false);
    return item;
}

}  // namespace

void BuildMainPanel(Node& canvas) {
    MainPanel& panel = AddPanel<MainPanel>(canvas, "MainPanel");
    BuildWithdrawEntry(panel);
    BuildBottomBar(panel);
    panel.ButTest = RaisedButton(panel.GetNode(), "ButTest",
                                 At(Anchor::Top, WithdrawEntryCenter + Vec2(196, 0), {112, 56}),
                                 {.caption = "测试", .color = Palette::Violet});
}

void BuildNewsPanel(Node& canvas) {
    NewsPanel& panel = AddPanel<NewsPanel>(canvas, "NewsPanel");
    Node& page = panel.GetNode();
    Page(page, "消息");
    panel.worldItem = AddConversation(page, 0, "worldItem", GROUP::WORLD, "kit/world", "世界群");
    panel.cityItem = AddConversation(page, 1, "cityItem", GROUP::CITY, "kit/city", "同城群");
    panel.systemItem = AddConversation(page, 2, "systemItem", GROUP::SYSTEM, "kit/system", "系统消息");
    Text(page, "End", "没有更多消息了", At(Anchor::Top, {0, -760}, {400, 40}), 24,
         Palette::Slate.WithAlpha(0.7f));
}

}  // namespace Kit
