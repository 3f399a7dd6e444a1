/*
 * Shows one toast at a time on an overlay that the first call builds and later calls reuse. Each
 * call stops the running animation, starts it again from the small scale, and fits the box to the
 * new text. MakeToast bypasses all this and hands the text to the phone.
 */
#include "cash_ui/bar/hint_panel.h"

#include "engine/platform/phone.h"
#include "engine/scene/template.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace {

// A high order, to draw above canvases with lower ones.
constexpr int SortingOrder = 20000;
constexpr Color Brown{0.3962264f, 0.25979f, 0.25979f, 1};
constexpr float FontSize = 30;
/// A text of more UTF-16 units than this wraps.
constexpr int LongestLine = 17;
constexpr float WrappedWidth = 500;
constexpr float SmallScale = 0.5f;

// Counts from the lead bytes of valid UTF-8: continuation bytes add nothing, and a lead byte from
// 0xf0 adds two, for a surrogate pair. "a元" has four bytes but two units, and a four-byte emoji
// also has two.
int Utf16Length(std::string_view utf8) {
    int units = 0;
    for (const unsigned char byte : utf8) {
        const bool continues = (byte & 0xc0) == 0x80;
        const bool needsPair = byte >= 0xf0;
        if (!continues) units += needsPair ? 2 : 1;
    }
    return units;
}

}  // namespace

void HintPanel::Show(std::string_view s) {
    if (!ImageTween) Assemble([this] { BuildOverlay(); });
    // Without this, the previous toast's sequence would go on scaling the box, and its end would
    // hide the new text too early.
    Tweens::KillAllOf(ImageTween);
    ImageTween->SetActive(true);
    ImageTween->SetLocalScale(SmallScale);
    // The toast lasts 1.5 seconds: one to grow, half a second to shrink, then it is hidden.
    Tweens::Sequence(ImageTween)
        .Append(Tweens::Scale(ImageTween, 1.0f, 1).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(ImageTween, SmallScale, 0.5f).SetEase(Ease::InQuad))
        .SetUnscaled()
        .OnComplete({this, [this] { ImageTween->SetActive(false); }});
    FitTo(s);
    text->SetText(std::string(s));
}

void HintPanel::MakeToast(std::string_view info) {
    // Without a phone connection the text is dropped, leaving only a log line.
    if (!Phone::IsConnected()) return Log::Info("null android.widget.Toast ");
    Phone::Call("showToast", {std::string(info)});
}

void HintPanel::BuildOverlay() {
    Canvas& canvas = GetNode().AddChild("Cansas").Add<Canvas>();
    canvas.sortingOrder = SortingOrder;
    canvas.SetReferenceResolution({640, 1136});

    ImageTween = canvas.GetNode().AddChild("Image");
    ImageTween->Add<Image>(Sprite::Load("art/cash/out_ui_kuang"), Brown);
    VerticalLayout& column = ImageTween->Add<VerticalLayout>();
    column.padding = {.left = 10, .right = 10, .top = 5, .bottom = 5};
    column.childWidth = ChildSize::Fill;
    ImageTer = ImageTween->Add<SizeFitter>();

    // Some toasts come from the server, so tags in them are not obeyed.
    text = ImageTween->AddChild("Text").Add<Label>("", FontSize).SetMarkup(false);
    TextTer = text->GetNode().Add<SizeFitter>();
}

void HintPanel::FitTo(std::string_view s) {
    // 17 units still fit on one line; 18 wrap.
    const bool wraps = Utf16Length(s) > LongestLine;
    // Both fitters are set on every call, since the last toast may have left them in the other
    // mode. The fixed width is needed only when they no longer follow the text.
    ImageTer->SetHorizontalFit(wraps ? Fit::None : Fit::Preferred);
    TextTer->SetHorizontalFit(wraps ? Fit::None : Fit::Preferred);
    if (wraps) UiRect::Of(*ImageTween).SetWidth(WrappedWidth);
}

void Toast(std::string_view text) {
    if (const Ref<HintPanel> panel = HintPanel::Instance()) panel->Show(text);
}
