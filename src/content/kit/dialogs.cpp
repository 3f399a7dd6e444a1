/*
 * Builds three dialogs: leaving the game, the offer of a new knife, and setting the balance. Each
 * adds its panel to the canvas, puts a card in the middle with `CardDialog`, and stores the
 * controls in the panel's fields. The knife dialog holds two groups for its two states, the offer
 * and the knife received, and starts with the second one hidden.
 */
#include "cash_ui/kit/exit_panel.h"
#include "cash_ui/kit/skin_panel.h"
#include "cash_ui/kit/test_panel.h"
#include "content/kit/kit_panels.h"
#include "content/kit/kit_parts.h"
#include "content/knives/knife_preview.h"
#include "content/screens/screen_parts.h"
#include "engine/ui/input_field.h"

using namespace QMTOOL;
using namespace Theme;

namespace Kit {
namespace {

/// A card in the middle of a dimmed screen.
Node& CardDialog(Node& panel, Vec2 size) {
    Node& window = Dialog(panel, At({0, 40}, size));
    Card(window, "Card", Fill());
    return window;
}

Button& CornerClose(Node& window, std::string name) {
    return CloseButton(window, std::move(name), At(Anchor::TopRight, {-14, -14}, {76, 80}));
}

Label& Heading(Node& parent, std::string text, Color color = Palette::Ink) {
    return Title(parent, "Title", std::move(text), Across(Anchor::Top, -76, 70, 60), 48, color);
}

}  // namespace

void BuildExitPanel(Node& canvas) {
    ExitPanel& panel = AddPanel<ExitPanel>(canvas, "ExitPanel");
    panel.isTimeScale = true;
    // This dialog is raised to the dialogs' order first; the two below build directly on their
    // panel's node.
    Node& window = CardDialog(Raise(panel.GetNode(), Order::Dialogs), {540, 600});
    Heading(window, "要离开了吗？");
    Sway(Picture(window, "Envelope", "ui/envelope", At({0, 84}, {128, 160})).GetNode());
    Text(window, "Text", "还有红包等你来领", At({0, -36}, {460, 44}), 30, Palette::Slate);
    panel.ButContinue = RaisedButton(window, "ButContinue", At({0, -134}, {400, 100}),
                                     {.caption = "继续游戏", .icon = "icons/play"});
    panel.ButExit = LinkButton(window, "ButExit", "退出游戏", At({0, -236}, {300, 64}), Palette::Red);
    panel.ButClose = CornerClose(window, "ButClose");
}

void BuildSkinPanel(Node& canvas) {
    SkinPanel& panel = AddPanel<SkinPanel>(canvas, "SkinPanel");
    // The level has begun by now, and in some the fruit would fall behind the offer.
    panel.isTimeScale = true;
    Node& window = CardDialog(panel.GetNode(), {560, 780});
    // The knife is shown by way of a texture: the preview offers `holder` as the parent for the
    // knife, and the image on the stage displays `preview.texture`. The preview hangs on the panel
    // and not on the window, so it is no part of the card's own layout.
    const KnifePreview preview = AddKnifePreview(panel.GetNode().AddChild("SkinCamera"), "Rotator (1)");
    panel.NewParent = preview.holder;
    Node& stage = Plate(window, "Stage", At({0, 20}, {480, 460}), Palette::Violet, 32).GetNode();
    Rays(stage, "Rays", At({0, 0}, {460, 460}), Colors::White.WithAlpha(0.6f));
    // Not a hit target, so the picture doesn't take presses.
    Group(stage, "Knife", At({0, 0}, {460, 460})).Add<Image>(Sprite(preview.texture)).hitTarget = false;

    // Shared by the video button and the note that the knife is equipped, so one takes the other's
    // place when the state changes.
    const Spot foot = At(Anchor::Bottom, {0, 94}, {420, 104});
    panel.NewObj = Group(window, "NewObj");
    Heading(*panel.NewObj, "新刀具等你来拿");
    panel.NewButVideo =
        RaisedButton(*panel.NewObj, "NewButVideo", foot,
                     {.caption = "看视频领取", .color = Palette::Gold, .icon = "icons/video"});
    Pulse(panel.NewButVideo->GetNode(), 0.025f);

    panel.GetObj = Group(window, "GetObj");
    Heading(*panel.GetObj, "恭喜获得新刀具", Palette::Amber);
    Node& owned = PopIn(Group(*panel.GetObj, "Owned", foot));
    Node& disc = Picture(owned, "Disc", "ui/disc", At({-116, 0}, {64, 64}), Palette::Green).GetNode();
    Picture(disc, "Tick", "icons/check", Fill(Margins::All(11)));
    Title(owned, "Text", "已为你装备", At({42, 0}, {230, 60}), 40, Palette::Green);
    // `NewObj` stays active, so the dialog opens with the offer. The two headings also share a
    // place, which is why both groups must not show together.
    panel.GetObj->SetActive(false);
    // Belongs to the window and to neither group, so it stays in both states.
    panel.BtnClose = CornerClose(window, "BtnClose");
}

void BuildTestPanel(Node& canvas) {
    TestPanel& panel = AddPanel<TestPanel>(canvas, "TestPanel");
    Node& window = CardDialog(panel.GetNode(), {540, 340});
    Heading(window, "设置余额");
    // There is no button to confirm with; the prompt tells the user to press Enter.
    panel.inputField =
        TextField(window, "inputField", "输入金额，回车确认", At({0, -44}, {440, 84}), Palette::Sand);
    panel.butClose = CornerClose(window, "butClose");
}

}  // namespace Kit
