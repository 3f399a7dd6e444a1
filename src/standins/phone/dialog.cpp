/*
 * Shows a modal card with a picture, two-language texts and buttons, and reports to a listener
 * whether it was accepted. OnCreate notes the opening time and builds the card and the buttons;
 * each frame then updates the countdown, which holds back the accept button until it runs out. The
 * accept button, the decline button or cross, and the Escape key all end in Close, which hides and
 * destroys the dialog before it calls the listener.
 */
#include "standins/phone/dialog.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_tester.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "standins/phone/look.h"

using namespace PhoneLook;

namespace {

const Vec2 CardSize{600, 760};
constexpr float InnerWidth = 520;
constexpr float ButtonHeight = 92;
constexpr float ButtonGap = 20;
// The button's lower edge lies at -296 - 46 = -342, which is 38 above the card's edge at -380.
constexpr float ButtonY = -296;
constexpr float Lip = 8;
constexpr Color Green = Color::Hex(0x35c46a);
constexpr Color Grey = Color::Hex(0x9699b8);
/// Summed frame times fall a hair short of a whole second.
constexpr double RoundingSeconds = 1e-3;

/// A plate with a darker lip below it. Returns its face.
Node& AddSlab(Node& node, Color color, float radius) {
    AddPlate(node, "Lip", Lerp(color, Ink, 0.25f), radius);
    Image& face = AddPlate(node, "Face", color, radius);
    // The face stops 8 units above the bottom, which leaves that strip of the lip in view.
    face.GetRect().Stretch({.bottom = Lip});
    return face.GetNode();
}

void PlaceRow(const UiComponent& row, float belowTop, float height) {
    // Heights grow upwards, so a distance below the top edge is negated.
    row.GetRect().Place(Anchor::Top, {0, -belowTop}, {InnerWidth, height});
}

Node& AddPill(Node& screen, std::string name, std::string caption, Color color, float x, float width) {
    Node& pill = screen.AddChild(std::move(name));
    UiRect::Of(pill).Place(Anchor::Center, {x, ButtonY}, {width, ButtonHeight});
    // Half the face's height, (92 - 8) / 2 = 42, makes the ends fully round.
    Node& face = AddSlab(pill, color, (ButtonHeight - Lip) / 2);
    AddText(face, "Caption", std::move(caption), 30, Colors::White).SetBold(true).SetWrap(false);
    return pill;
}

Node& AddCross(Node& screen) {
    Image& cross = screen.AddChild("Decline").Add<Image>(Sprite::Load("art/phone/close"));
    // The centre is at (278, 358), 22 units in from the card's corner on both axes, so the 88-unit
    // cross reaches 22 past each edge.
    cross.GetRect().Place(Anchor::Center, CardSize / 2.0f - 22.0f, {88, 88});
    return cross.GetNode();
}

}  // namespace

PhoneDialog& PhoneDialog::Open(DialogText text, Listener<bool> closed) {
    return AddScreen("Phone", Layer::Dialog).Add<PhoneDialog>(std::move(text), std::move(closed));
}

void PhoneDialog::OnCreate() {
    _openedAt = Time::HostNow();
    GetNode().Add<HitTester>();
    GetNode().AddChild("Shade").Add<Image>(Color::Hex(0x15162e, 0.85f)).GetRect().Stretch();
    BuildCard();
    BuildButtons();
    // Sets which of the two stacked pills is visible as soon as they exist.
    ShowCountdown();
}

void PhoneDialog::OnFrame() {
    ShowCountdown();
    // The press that made the game open this dialog must not close it again.
    const bool isNew = Time::HostNow() == _openedAt;
    if (!isNew && Input::Unfiltered().keysPressed[static_cast<std::size_t>(Key::Escape)]) Decline();
}

void PhoneDialog::BuildCard() {
    Node& card = GetNode().AddChild("Card");
    UiRect::Of(card).Place(Anchor::Center, {0, 0}, CardSize);
    AddSlab(card, Cream, 44);
    PlaceRow(card.AddChild("Picture").Add<Image>(Sprite::Load("art/phone/" + _text.picture)), 44, 240);

    Image& badge = AddPlate(card, "Badge", Gold, 26);
    badge.GetRect().Place(Anchor::Top, {0, 26}, {320, 52});
    AddText(badge.GetNode(), "Text", "模拟界面 · PLACEHOLDER", 22, Ink).SetBold(true);

    PlaceRow(AddText(card, "Title", _text.title.chinese, 44, Ink).SetBold(true), 308, 60);
    PlaceRow(AddText(card, "Subtitle", _text.title.english, 28, FaintInk).SetBold(true), 368, 40);
    PlaceRow(AddText(card, "Body", _text.body.chinese, 27, Ink), 432, 80);
    PlaceRow(AddText(card, "Translation", _text.body.english, 24, FaintInk), 518, 72);
}

void PhoneDialog::BuildButtons() {
    const bool isChoice = !_text.decline.empty();
    // A choice gives two pills of (520 - 20) / 2 = 250, centred at 135 and -135. Without one, a
    // single pill of 520 is centred at 0.
    const float width = isChoice ? (InnerWidth - ButtonGap) / 2 : InnerWidth;
    const float x = (InnerWidth - width) / 2;

    // This pill and the accept pill share one place, and ShowCountdown shows one of them at a
    // time.
    _countdown = AddPill(GetNode(), "Countdown", "", Grey, x, width);
    _accept = AddPill(GetNode(), "Accept", _text.accept, Green, x, width);
    _accept->Add<Button>().onClick.Add({this, [this] { Close(true); }});

    Node& decline =
        isChoice ? AddPill(GetNode(), "Decline", _text.decline, Grey, -x, width) : AddCross(GetNode());
    decline.Add<Button>().onClick.Add({this, &PhoneDialog::Decline});
}

void PhoneDialog::ShowCountdown() {
    // Rounding up shows a started second as whole. With 5 seconds set, 0.9999 elapsed leaves
    // 3.9991 after the rounding allowance and shows 4, where 4.0001 would show 5.
    const int seconds = static_cast<int>(std::ceil(SecondsLeft()));
    _accept->SetActive(seconds <= 0);
    _countdown->SetActive(seconds > 0);
    if (seconds > 0)
        _countdown->GetInChildren<Label>()->SetText(Format("还剩 {0} 秒 · {0} s to go", seconds));
}

float PhoneDialog::SecondsLeft() const {
    return _text.countdownSeconds - static_cast<float>(Time::HostNow() - _openedAt + RoundingSeconds);
}

void PhoneDialog::Decline() {
    // Without a decline button, dismissing the dialog after the countdown counts as accepting, and
    // before that as declining. With one, it is a refusal at any time.
    Close(_text.decline.empty() && SecondsLeft() <= 0);
}

void PhoneDialog::Close(bool accepted) {
    // A second press on a dialog that is already closing is dropped, so the listener hears one
    // result.
    if (IsDoomed()) return;
    GetNode().SetActive(false);
    GetNode().Destroy();
    _closed(accepted);
}
