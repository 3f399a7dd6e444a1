/*
 * Lays banners, native adverts and toasts over the game, each on a screen of its own whose node
 * goes to the caller. The two advert placeholders are tested every frame for controls or texts
 * they would hide, and are switched off meanwhile. The testing component sits on the screen and
 * not on the part it hides, so it keeps running and can bring that part back.
 */
#include "standins/phone/overlays.h"

#include "engine/core/format.h"
#include "engine/core/screen.h"
#include "engine/core/timer.h"
#include "engine/scene/find.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/visibility_group.h"
#include "standins/phone/look.h"

using namespace PhoneLook;

namespace {

constexpr float BannerHeight = 36;
constexpr float ToastSeconds = 3.5f;
constexpr Color Slate = Ink.WithAlpha(0.55f);
constexpr Color Chalk = Colors::White.WithAlpha(0.85f);

bool CoversAControl(const Rect& area) {
    return std::ranges::any_of(FindAll<Control>(), [&area](const Ref<Control>& control) {
        const Rect covered = control->GetRect().ScreenRect().Intersection(area);
        // A control that reaches all round the area is a backdrop, and loses nothing.
        if (covered.IsEmpty() || covered == area) return false;
        // A control counts only if it would itself receive a press in the middle of the overlap,
        // so one behind a popup does not.
        return UiInput::ReceiverAbove(UiInput::HitTest(covered.Center())).Get() == &control->GetNode();
    });
}

/// Only the text of the card or page in front counts, not what lies dimmed behind it.
bool CoversText(const Rect& area) {
    const Ref<Node> ground = UiInput::HitTest(area.Center());
    if (!ground || !ground->Parent()) return false;
    return std::ranges::any_of(ground->Parent()->GetAllInChildren<Label>(), [&area](const Ref<Label>& label) {
        // Measures the lines as laid out, so the blank rest of a large label does not count.
        return VisibilityGroup::Shows(label->GetNode()) &&
               !label->GetRect().LocalToScreen(label->Lines().Extent()).Intersection(area).IsEmpty();
    });
}

class StepAside final : public Component {
public:
    explicit StepAside(Ref<UiRect> placeholder) : _placeholder(placeholder) {}

private:
    void OnStart() override { OnFrame(); }
    void OnFrame() override {
        const Rect area = _placeholder->ScreenRect();
        _placeholder->GetNode().SetActive(!CoversAControl(area) && !CoversText(area));
    }

    Ref<UiRect> _placeholder;
};

}  // namespace

Node& PhoneOverlays::ShowBanner() {
    Node& screen = AddScreen("PhoneBanner", Layer::Adverts);
    Node& strip = screen.AddChild("Strip");
    UiRect& rect = strip.Add<Image>(Slate).GetRect();
    rect.SetAnchors(Anchor::BottomLeft, Anchor::BottomRight).SetOffsets({0, 0}, {0, BannerHeight});
    AddText(strip, "Text", "横幅广告位 · Banner placeholder", 18, Chalk);
    screen.Add<StepAside>(rect);
    return screen;
}

Node& PhoneOverlays::ShowNativeAdvert(const Rect& area) {
    Node& screen = AddScreen("PhoneNativeAdvert", Layer::Adverts);
    Image& plate = AddPlate(screen, "Plate", Slate, 18);
    // Anchors are fractions of the screen: on a width of 720, x from 180 to 540 becomes 0.25 to
    // 0.75.
    plate.GetRect()
        .SetAnchors(area.min / Screen::Size(), area.max / Screen::Size())
        .SetOffsets({0, 0}, {0, 0});
    // 600 by 100 is a strip with one line of text; 400 by 100 is not, as the ratio must exceed 4.
    const bool isStrip = area.Width() > 4 * area.Height();
    const std::string text = Format("广告位{0}Advert placeholder", isStrip ? " · " : "\n");
    AddText(plate.GetNode(), "Text", text, 22, Chalk).SetWrap(false).GetRect().Stretch(Margins::All(6));
    screen.Add<StepAside>(plate.GetRect());
    return screen;
}

Node& PhoneOverlays::ShowToast(std::string text) {
    Node& screen = AddScreen("PhoneToast", Layer::Toast);
    Image& plate = AddPlate(screen, "Plate", Ink.WithAlpha(0.92f), 40);
    plate.GetRect().Place(Anchor::Bottom, {0, 180}, {560, 88});
    AddText(plate.GetNode(), "Text", std::move(text), 28, Colors::White).GetRect().Stretch({28, 28, 8, 8});
    // Unscaled time lets the toast go even while the game is paused.
    After(ToastSeconds, {&screen, &Node::Destroy}, TimeBase::Unscaled);
    return screen;
}
