/*
 * Fits overlay canvases to the screen, converts between world and screen points, and sets up the
 * context for the graphics below. Enabled canvases register in a shared list, which serves both
 * the search for roots and the refit after a change of screen size. A disabled canvas misses such
 * a change, so enabling fits it again.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/hit_tester.h"
#include "engine/ui/ui_context.h"
#include "engine/ui/ui_drawing.h"

namespace {
std::vector<Ref<Canvas>> liveCanvases;
Vec2 fittedScreen{0};
}  // namespace

void Canvas::OnAttach() {
    UiComponent::OnAttach();
    FitToScreen();
}

void Canvas::OnEnable() {
    liveCanvases.emplace_back(this);
    FitToScreen();
    if (_mode == CanvasMode::World) GetNode().GetOrAdd<WorldCanvasRenderer>().sortingOrder = sortingOrder;
}

void Canvas::OnDisable() {
    std::erase(liveCanvases, Ref(this));
}

Canvas& Canvas::SetReferenceResolution(Vec2 size) {
    _referenceResolution = size;
    FitToScreen();
    return *this;
}

float Canvas::ScaleFactor() const {
    const Vec2 reference = RootOf(GetNode())->_referenceResolution;
    if (reference.x <= 0 || reference.y <= 0) return 1;
    const Vec2 ratios = Screen::Size() / reference;
    // On a 300 by 200 screen, a reference of 100 by 100 gives ratios of 3 and 2; the smaller keeps
    // both sides on the screen.
    return std::min(ratios.x, ratios.y);
}

Ref<Camera> Canvas::Viewer() const {
    if (_mode == CanvasMode::Overlay) return {};
    return camera ? camera : Camera::Main();
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    const Ref<Camera> viewer = Viewer();
    return viewer ? viewer->WorldToScreenPoint(point) : point;
}

Ray Canvas::ScreenToRay(Vec2 screenPoint) const {
    const Ref<Camera> viewer = Viewer();
    return viewer ? viewer->ScreenPointToRay(screenPoint) : Ray{.origin = {screenPoint, 0}};
}

bool Canvas::IsRoot() const {
    return RootOf(GetNode()).Get() == this;
}

Ref<Canvas> Canvas::RootOf(const Node& node) {
    Ref<Canvas> root;
    for (const Node* above = &node; above; above = above->Parent().Get()) {
        // Overwritten at each canvas on the way up, so the topmost is what remains.
        if (const Ref<Canvas> canvas = above->Get<Canvas>()) root = canvas;
    }
    return root;
}

std::vector<Ref<Canvas>> Canvas::Roots() {
    std::vector<Ref<Canvas>> roots = liveCanvases;
    std::erase_if(roots, [](const Ref<Canvas>& canvas) { return canvas->IsDoomed() || !canvas->IsRoot(); });
    return roots;
}

void Canvas::FitToScreen() {
    if (_mode != CanvasMode::Overlay || !IsRoot()) return;
    Node& node = GetNode();
    const float scale = ScaleFactor();
    // The size is divided by the scale that the node then applies, so it still covers the screen:
    // 300 by 200 at scale 2 is 150 by 100.
    GetRect().Place(Anchor::Center, Vec2(0), Screen::Size() / scale);
    node.SetLocalScale(Vec3(scale) / (node.Parent() ? node.Parent()->WorldScale() : Vec3(1)));
    node.SetRotation(NoRotation);
    node.SetPosition({Screen::Size() / 2.0f, 0});
}

void Canvas::FitAllToScreen() {
    if (std::exchange(fittedScreen, Screen::Size()) == Screen::Size()) return;
    for (const Ref<Canvas>& canvas : liveCanvases) canvas->FitToScreen();
}

void Canvas::Affect(UiContext& context) {
    if (!context.canvas || overrideSorting) context.sortingOrder = sortingOrder;
    if (context.canvas && overrideSorting) context.clip.reset();
    // Comes after the tests above, which take an empty `canvas` to mean that this one is
    // outermost.
    if (!context.canvas) context.canvas = this;
    // Without a tester here, the setting from above stays in force.
    if (const Ref<HitTester> tester = GetNode().Get<HitTester>()) context.hitTested = tester->IsEnabled();
}
