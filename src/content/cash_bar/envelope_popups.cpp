/*
 * Builds the four envelope popups and the sheet for redeem codes. Each builder adds its panel
 * component to a popup that starts closed, composes the look from the shared parts, and stores the
 * labels and buttons the panel works with. A sealed envelope is opened by its round seal, while an
 * opened one shows the sum paid and the balance above a gold button.
 */
#include "cash_ui/bar/choujiang_hongbao_panel.h"
#include "cash_ui/bar/immediately_panel.h"
#include "cash_ui/bar/new_people_panel.h"
#include "cash_ui/bar/redeem_code_panel.h"
#include "cash_ui/bar/time_limit.h"
#include "content/cash_bar/parts.h"
#include "content/cash_bar/popups.h"
#include "content/theme/motion.h"
#include "engine/ui/input_field.h"

using namespace Theme;

namespace CashBar {
namespace {

constexpr char AdvertNotice[] = "看完视频即可领取";

}  // namespace

// The only popup here with both looks. They fill the same stand, so _Once and _Double are kept as
// nodes that can be switched.
UIAnimator& BuildNewPeoplePanel(Node& canvas, Node& levelSucceed) {
    auto& panel = Popup(canvas, "NewPeoplePanel").Add<NewPeoplePanel>();
    panel._LevelSucceed = levelSucceed;
    Node& stand = EnvelopeStand(panel.GetNode());

    panel._HeadLine = SealedEnvelope(stand, "_Once", "", "");
    // SealedEnvelope() returns just the headline, so the envelope is reached as its parent. This
    // holds as long as the headline is a direct child of the envelope's picture.
    panel._Once = panel._HeadLine->GetNode().Parent();
    const OpenedEnvelope opened = AddOpenedEnvelope(stand, "_Double");
    panel._Double = opened.node;
    panel._DoubleText = opened.paid;
    panel._MoneyText = opened.balance;
    // This button belongs to the opened look. The seal forwards its press to this button's
    // onClick, so a handler added here serves both faces.
    panel.OpenBut = GoldButton(opened.node, "OpenBut", "翻倍领取", EnvelopeButtonSpot, "icons/video");
    // The sealed look has its own face for the same action.
    Seal(*panel._Once, "Seal").onClick.Add({&panel, [&panel] { panel.OpenBut->onClick(); }});
    // The close button goes on the stand, not on one of the looks, so it stays when they are
    // switched, and it is added last to lie over them.
    AddCountdown(panel, stand);
    return panel;
}

UIAnimator& BuildImmediatelyPanel(Node& canvas, Node& levelSucceed) {
    auto& panel = Popup(canvas, "ImmediatelyPanel").Add<ImmediatelyPanel>();
    panel._LevelSucceed = levelSucceed;
    Node& stand = EnvelopeStand(panel.GetNode());
    const OpenedEnvelope opened = AddOpenedEnvelope(stand, "Opened");
    panel._Double = opened.paid;
    panel._Money = opened.balance;
    // There is one look in this popup, so the button can hang on the stand instead of the
    // envelope.
    panel._ButImmediately = GoldButton(stand, "_ButImmediately", "继续", EnvelopeButtonSpot);
    AddCountdown(panel, stand);
    return panel;
}

UIAnimator& BuildTimeLimitPanel(Node& canvas) {
    auto& panel = Popup(canvas, "TimeLimitPanel").Add<TimeLimitPanel>();
    Node& stand = EnvelopeStand(panel.GetNode());
    // The headline is fixed here, so the returned label is not kept; the lottery popup below
    // starts with an empty one and stores it.
    SealedEnvelope(stand, "Sealed", "限时红包", AdvertNotice);
    // The centre lies 16 above the envelope's top edge, so the picture of 130 rises 81 above it.
    Sway(Picture(stand, "Alarm", "cash/alarm", At(Anchor::Top, {0, 16}, {130, 130})).GetNode());
    panel.OpenBut = Seal(stand, "OpenBut");
    AddCountdown(panel, stand);
    return panel;
}

UIAnimator& BuildChoujiangHongbaoPanel(Node& canvas) {
    auto& panel = Popup(canvas, "ChoujiangHongbaoPanel").Add<ChoujiangHongbaoPanel>();
    Node& stand = EnvelopeStand(panel.GetNode());
    panel._HeadLine = SealedEnvelope(stand, "Sealed", "", AdvertNotice);
    Sway(Picture(stand, "Ingot", "cash/ingot", At(Anchor::Top, {0, 20}, {150, 150})).GetNode());
    panel.OpenBut = Seal(stand, "OpenBut");
    AddCountdown(panel, stand);
    return panel;
}

UIAnimator& BuildRedeemCodePanel(Node& canvas) {
    auto& panel = Popup(canvas, "RedeemCodePanel").Add<RedeemCodePanel>();
    Node& sheet = Sheet(panel.GetNode(), "兑换码", {560, 600});
    Sway(Picture(sheet, "Gift", "cash/gift", At({0, 136}, {150, 150})).GetNode(), 4);
    Text(sheet, "Note", "输入兑换码，领取现金红包", At({0, 30}, {460, 40}), 28, Palette::Slate);
    panel.InputClick = TextField(sheet, "InputClick", "请输入兑换码", At({0, -56}, {440, 84}), Palette::Sand);
    panel.InputClick->characterLimit = 32;
    panel.ButConfirm = GoldButton(sheet, "ButConfirm", "兑换", At({0, -192}, {340, 96}));
    // This popup has no countdown: it takes the plain close button of a sheet instead of
    // AddCountdown().
    panel.ButClose = SheetClose(sheet, "ButClose");
    return panel;
}

}  // namespace CashBar
