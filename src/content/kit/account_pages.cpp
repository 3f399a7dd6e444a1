/*
 * Builds the login, profile and system pages, and the withdrawal rows for the last of these. Each
 * page builder adds its panel to the canvas, creates the visible parts beneath the panel's node
 * and stores the buttons and labels in the panel's fields for the panel's own code to use; no
 * click listeners are added here. Menu lines are composed by wrapping: `AddMenuLine` makes the
 * node, `AsLink` turns it into a button, and `WithArrow` or `AddValue` fills its right end.
 */
#include "cash_ui/kit/me_info_panel.h"
#include "cash_ui/kit/system_panel.h"
#include "cash_ui/kit/wechat_login_panel.h"
#include "content/kit/kit_panels.h"
#include "content/kit/kit_parts.h"
#include "engine/ui/scroll_view.h"

using namespace QMTOOL;
using namespace Theme;

namespace Kit {
namespace {

/// Members of the groups, swaying around the new player's envelope.
void AddWelcomingFaces(Node& parent) {
    const Vec2 places[]{{-268, 150}, {266, 96}, {-276, -96}, {272, -150}};
    for (int i = 0; i < std::ssize(places); ++i) {
        Node& frame = Plate(parent, "Member", At(places[i], {108, 108}), Colors::White, 26).GetNode();
        // The pictures are numbered from 1, so the four places use `head/1` to `head/4`.
        Picture(frame, "Face", "kit/avatar", Fill(Margins::All(6))).sprite =
            Sprite::Load(Format("head/{0}", i + 1));
        // Neighbours in the array get opposite signs, so they don't all lean the same way at once.
        Sway(frame, i % 2 ? 7 : -7);
    }
}

/// A line of the me page's menu; `place` counts from 0.
Node& AddMenuLine(Node& menu, int place, std::string name, std::string_view art, std::string caption) {
    constexpr float Height = 112;
    // The half centres the line in its slot: place 0 lies 56 below the menu's top and place 3 lies
    // 392 below it.
    Node& line = Group(menu, std::move(name),
                       Across(Anchor::Top, -Height * (static_cast<float>(place) + 0.5f), Height));
    // The first line has no rule, as it would lie on the menu's own top edge.
    if (place > 0) Rule(line, Anchor::Top, 28);
    RowIcon(line, "Icon", art, 60, 64);
    RowText(line, "Text", std::move(caption), 0, {116, 320}, 31);
    return line;
}

Button& AsLink(Node& line) {
    // The clear image adds nothing to see; it gives the button a surface over the whole line, not
    // just over the icon and text.
    line.Add<Image>(Colors::Clear);
    Button& button = line.Add<Button>();
    button.pressedScale = 0.98f;
    return button;
}

Button& WithArrow(Button& link) {
    Picture(link.GetNode(), "Arrow", "icons/forward", At(Anchor::Right, {-40, 0}, {30, 30}),
            Palette::Slate.WithAlpha(0.6f));
    return link;
}

Label& AddValue(Node& line, std::string name, Color color) {
    return RowText(line, std::move(name), "", 0, {340, 32}, 30, color).SetAlignment(Anchor::Right);
}

/// A white card of the system page, with a picture and two lines.
struct Notice {
    // References to parts the row owns, so a `Notice` must not outlive its row.
    Image& icon;
    Label& heading;
};

// `rightInset` keeps both lines of text clear of whatever the caller puts at the right end: 24
// where there is nothing, 240 where an amount follows.
Notice FillNotice(Node& row, std::string_view art, std::string heading, std::string text, float rightInset) {
    UiRect::Of(row).SetHeight(144);
    Plate(row, "Plate", Fill(), Colors::White, 28);
    RowText(row, "Text", std::move(text), -24, {140, rightInset}, 25, Palette::Slate);
    return {RowIcon(row, "Icon", art, 72, 88),
            RowText(row, "Heading", std::move(heading), 24, {140, rightInset}, 31).SetBold(true)};
}

}  // namespace

void BuildWechatLoginPanel(Node& canvas) {
    WechatLoginPanel& panel = AddPanel<WechatLoginPanel>(canvas, "WechatLoginPanel");
    Node& page = panel.GetNode();
    Backdrop(page, "Backdrop", Palette::Violet, Palette::Pink);
    Node& offer = Group(page, "Offer", At({0, 40}, {380, 517}));
    Rays(offer, "Rays", At({0, 0}, {1200, 1200}), Colors::White.WithAlpha(0.35f));
    AddWelcomingFaces(offer);
    Picture(offer, "Paper", "kit/envelope_closed", Fill());
    Title(offer, "Caption", "新人红包", At({0, 186}, {320, 56}), 38, PaleGold);
    // Left empty here; the amount comes through the panel's field.
    panel.moneyText = Title(offer, "moneyText", "", At({0, 78}, {340, 150}), 124, Colors::White);
    Picture(offer, "Emblem", "kit/seal", At({0, -78}, {128, 128}));
    Title(offer, "Sign", "￥", At({0, -73}, {100, 90}), 64, SealInk);
    Text(offer, "Promise", "登录即可领取", At({0, -192}, {320, 44}), 29, PaleGold);

    Title(page, "Name", "果汁红包群", At({0, 478}, {640, 110}), 84, Colors::White);
    Title(page, "Slogan", "切水果 · 聊聊天 · 抢红包", At({0, 388}, {640, 50}), 32, Colors::White);
    panel.wechatLogin = RaisedButton(page, "wechatLogin", At({0, -356}, {500, 120}),
                                     {.caption = "微信登录", .icon = "kit/messages"});
    // The hand hangs on the pulsing button's node, so it moves along with the button.
    PointingHand(Pulse(panel.wechatLogin->GetNode(), 0.025f), "Hand", Anchor::Right, {-76, -6});
}

void BuildMeInfoPanel(Node& canvas) {
    MeInfoPanel& panel = AddPanel<MeInfoPanel>(canvas, "MeInfoPanel");
    Node& page = panel.GetNode();
    Page(page, "我的");
    panel.butMeClose = BackButton(page, "butMeClose");

    // The card is centred 300 below the top and is 192 high, so it covers 204 to 396. The menu
    // below covers 420 to 868, which leaves a gap of 24; changing either height means moving the
    // centres too.
    Node& profile =
        Plate(page, "Profile", Across(Anchor::Top, -300, 192, PageMargin), Colors::White, 28).GetNode();
    panel.meIcon = Rounded(RowIcon(profile, "meIcon", "kit/avatar", 96, 132), Colors::White);
    panel.meName = RowText(profile, "meName", "玩家", 26, {190, 24}, 40).SetBold(true);
    panel.meID = RowText(profile, "meID", "", -30, {190, 24}, 26, Palette::Slate);

    // The height is four lines of 112. Another line needs 112 more here, and a centre 56 lower to
    // keep the top edge in place.
    Node& menu = Plate(page, "Menu", Across(Anchor::Top, -644, 448, PageMargin), Colors::White, 28).GetNode();
    panel.butMeMoney = AsLink(AddMenuLine(menu, 0, "butMeMoney", "kit/wallet", "我的余额"));
    // The balance stands where the other links have their arrow, so this line is a button without
    // one.
    panel.meAllMonoey = AddValue(panel.butMeMoney->GetNode(), "meAllMonoey", Palette::Red).SetBold(true);
    panel.butMePrivacy = WithArrow(AsLink(AddMenuLine(menu, 1, "butMePrivacy", "kit/shield", "隐私政策")));
    panel.butMeUser = WithArrow(AsLink(AddMenuLine(menu, 2, "butMeUser", "kit/terms", "用户协议")));
    // The version line is not wrapped in `AsLink`, so it can't be pressed.
    panel.meVersion =
        AddValue(AddMenuLine(menu, 3, "Version", "kit/version", "当前版本"), "meVersion", Palette::Slate);
}

void BuildSystemPanel(Node& canvas) {
    SystemPanel& panel = AddPanel<SystemPanel>(canvas, "SystemPanel");
    Node& page = panel.GetNode();
    panel.title = Page(page, "");
    panel.ButClose = BackButton(page, "ButClose");
    // The list stops this far above the page's bottom, and the padding below supplies the rest of
    // the clearance. Taking `Bottom` off there keeps it from being counted twice.
    constexpr float Bottom = 40;
    // The last card can be scrolled up clear of the native advert.
    const Margins padding{PageMargin, PageMargin, PageMargin, AdvertSlot::Clearance - Bottom};
    Node& list =
        List(page, "Notices", Fill({.top = HeaderHeight, .bottom = Bottom}), 18, padding).content->GetNode();
    FillNotice(list.AddChild("Welcome"), "kit/gift", "欢迎来到果汁红包群", "提现记录会显示在这里", 24);
    FillNotice(list.AddChild("Advice"), "kit/system", "如何快速提升红包金额", "每过一关都有红包，群里也能抢",
               24);
    // This node already holds the two fixed cards, so code that counts or clears its children must
    // allow for them.
    panel.itemTran = list;
}

void BuildTiXianItem(Node& row) {
    row.SetName("TiXianItem");
    // The heading is left empty because it becomes `appName`; the second line is the same for each
    // withdrawal.
    const Notice notice = FillNotice(row, "kit/wallet", "", "提现成功", 240);
    TiXianItem& item = row.Add<TiXianItem>();
    item.appIcon = Rounded(notice.icon, Colors::White);
    item.appName = notice.heading;
    item.appMoney = RowText(row, "appMoney", "", 0, {440, 32}, 38, Palette::Red)
                        .SetBold(true)
                        .SetAlignment(Anchor::Right);
}

}  // namespace Kit
