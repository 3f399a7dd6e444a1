/*
 * Reports what is on show by walking ShownGraphics and cutting each rectangle to the visible part.
 * Texts reads labels, while Controls looks up the node that would receive a press and confirms it
 * with a real hit test.
 */
#include "engine/ui/inspection.h"

#include "engine/core/screen.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_context.h"
#include "engine/ui/ui_input.h"

namespace {

Rect PartInView(const Rect& rect, const UiContext& shown) {
    const Rect screen{Vec2(0), Screen::Size()};
    // Without a clip area the screen stands in, and the second cut changes nothing.
    return rect.Intersection(screen).Intersection(shown.ScreenClip().value_or(screen));
}

}  // namespace

namespace Inspection {

std::vector<ShownText> Texts() {
    std::vector<ShownText> texts;
    for (const UiContext& shown : ShownGraphics()) {
        const auto* label = dynamic_cast<const Label*>(shown.graphic);
        if (!label || label->color.a <= 0) continue;
        const Rect rect = PartInView(label->GetRect().LocalToScreen(label->Lines().Extent()), shown);
        std::string text = label->PlainText();
        if (!rect.IsEmpty() && !text.empty()) texts.push_back({label->GetNode(), std::move(text), rect});
    }
    return texts;
}

std::vector<ReachableControl> Controls() {
    std::vector<ReachableControl> controls;
    std::vector<Ref<Node>> seen;
    for (const UiContext& shown : ShownGraphics()) {
        const Ref<Node> node = UiInput::ReceiverAbove(shown.graphic->GetNode());
        // Several graphics can lead to one receiver; it is judged once, at the first of them.
        if (!node || std::ranges::find(seen, node) != seen.end()) continue;
        seen.push_back(node);
        const Ref<Control> control = node->Get<Control>();
        // A receiver without a Control is kept, since it has no state that could refuse the press.
        if (control && !control->IsInteractable()) continue;
        const Ref<UiRect> own = node->Get<UiRect>();
        const Rect rect = PartInView((own ? *own : shown.graphic->GetRect()).ScreenRect(), shown);
        // Something drawn in front of the centre makes the hit test lead to another node, which
        // leaves this one out.
        if (rect.IsEmpty() || UiInput::ReceiverAbove(UiInput::HitTest(rect.Center())) != node) continue;
        controls.push_back({node, rect});
    }
    return controls;
}

}  // namespace Inspection
