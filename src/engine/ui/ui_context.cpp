#include "engine/ui/ui_context.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/visibility_group.h"

namespace {

void Collect(const Node& node, UiContext context, std::vector<UiContext>& shown) {
    context.graphic = nullptr;
    node.ForEachLive<UiComponent>([&](UiComponent& component) { component.Affect(context); });
    if (context.tint.a <= 0) return;
    if (context.graphic &&
        (!context.clip || context.clip->Overlaps(context.graphic->GetRect().WorldRect()))) {
        shown.push_back(context);
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.Child(i);
        if (child.IsActive() && !child.IsDoomed()) Collect(child, context, shown);
    }
}

void CollectCanvas(const Canvas& root, std::vector<UiContext>& shown) {
    UiContext inherited;
    for (Ref<Node> above = root.GetNode().Parent(); above; above = above->Parent()) {
        above->ForEachLive<VisibilityGroup>([&](VisibilityGroup& group) { group.Affect(inherited); });
    }
    Collect(root.GetNode(), inherited, shown);
}

void SortBackToFront(std::vector<UiContext>& shown) {
    const auto depth = [](const UiContext& context) {
        return std::pair(context.canvas->Mode() == CanvasMode::Overlay, context.sortingOrder);
    };
    if (!std::ranges::is_sorted(shown, {}, depth)) std::ranges::stable_sort(shown, {}, depth);
}

}  // namespace

std::optional<Rect> UiContext::ScreenClip() const {
    if (!clip) return std::nullopt;
    const float depth = canvas->GetNode().Position().z;
    const Vec2 a = canvas->WorldToScreen({clip->min, depth});
    const Vec2 b = canvas->WorldToScreen({clip->max, depth});
    return Rect{glm::min(a, b), glm::max(a, b)};
}

std::vector<UiContext> ShownGraphics(const Canvas& root) {
    std::vector<UiContext> shown;
    CollectCanvas(root, shown);
    SortBackToFront(shown);
    return shown;
}

std::vector<UiContext> ShownGraphics() {
    std::vector<UiContext> shown;
    for (const Ref<Canvas>& root : Canvas::Roots()) CollectCanvas(*root, shown);
    SortBackToFront(shown);
    return shown;
}
