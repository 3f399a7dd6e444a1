/*
 * Sorts live renderers for painting and records them in a draw list, one pass to a camera. Cameras
 * without a target texture come first, then the overlay, then those cameras whose target appears
 * in a pass recorded by then. Within a camera, each sorting order is one group, and its shadows go
 * in before its renderers.
 */
#include "engine/render/rendering.h"

#include "engine/core/failures.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/find.h"

namespace {

std::function<void(DrawList&)> overlay;

struct Stage {
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<Camera>> cameras;
};

struct Placed {
    const Renderer* renderer;
    int order;
    float distance;
};

/// The subject of a camera that the node belongs to, if any.
const Node* SubjectOf(const Node& node, std::span<const Ref<Camera>> cameras) {
    // Where subjects are nested, the first camera in the list decides, so the answer depends on
    // the sort by `order` in `Build`.
    for (const Ref<Camera>& camera : cameras) {
        if (camera->subject && node.IsWithin(*camera->subject)) return camera->subject.Get();
    }
    return nullptr;
}

/// Distance is that of the node, not of its bounds, so that things in one plane keep their order.
std::vector<Placed> PaintingOrder(const Camera& camera, const Stage& stage) {
    const Vec3 forward = camera.Forward();
    std::vector<Placed> placed;
    for (const Ref<Renderer>& renderer : stage.renderers) {
        const Node& node = renderer->GetNode();
        if (!camera.layers.Contains(node.Layer())) continue;
        // Null matches null: a camera without a subject draws only the nodes that belong to no
        // camera's subject.
        if (SubjectOf(node, stage.cameras) != camera.subject.Get()) continue;
        placed.push_back({renderer.Get(), renderer->sortingOrder, glm::dot(node.Position(), forward)});
    }
    // Negating the distance puts far things first: 5 and 2 become -5 and -2. Equal keys keep the
    // order of `stage.renderers`, which needs a stable sort.
    std::ranges::stable_sort(placed, {}, [](const Placed& p) { return std::pair(p.order, -p.distance); });
    return placed;
}

void DrawAll(DrawList& list, const Camera& camera, std::span<const Placed> placed, bool shadows) {
    list.SetShadowMode(shadows);
    for (const Placed& entry : placed) {
        const Renderer& renderer = *entry.renderer;
        if (shadows && !renderer.castsShadow) continue;
        // Set again for each renderer, as `Draw` may have replaced it with the identity.
        list.SetTransform(renderer.GetNode().LocalToWorld());
        Guarded(renderer, [&] { renderer.Draw(list, camera); });
    }
}

void DrawCamera(DrawList& list, const Camera& camera, const Stage& stage) {
    list.BeginPass({camera.WorldToClip(), camera.targetTexture, camera.background});
    const std::vector<Placed> placed = PaintingOrder(camera, stage);
    for (auto first = placed.begin(); first != placed.end();) {
        // The end of the run with this order, which relies on the sort. Orders 0, 0, 3 give two
        // runs, so shadows of order 3 fall on the painted 0s but lie under everything of order 3.
        const auto last = std::ranges::upper_bound(first, placed.end(), first->order, {}, &Placed::order);
        if (Quality::Level() > 0) DrawAll(list, camera, {first, last}, /*shadows=*/true);
        DrawAll(list, camera, {first, last}, /*shadows=*/false);
        first = last;
    }
}

bool Shows(const DrawList& list, const Sprite& sprite) {
    return std::ranges::any_of(list.Passes(), [&](const DrawList::Pass& pass) {
        return std::ranges::any_of(pass.items,
                                   [&](const auto& item) { return item.material.sprite == sprite; });
    });
}

}  // namespace

void Rendering::SetOverlay(std::function<void(DrawList&)> draw) {
    overlay = std::move(draw);
}

void Rendering::Build(DrawList& list, float resolution) {
    list.Reset(resolution);
    Stage stage{FindLive<Renderer>(), FindLive<Camera>()};
    std::ranges::stable_sort(stage.cameras, {}, &Camera::order);

    for (const Ref<Camera>& camera : stage.cameras) {
        if (!camera->targetTexture) DrawCamera(list, *camera, stage);
    }
    if (overlay) {
        list.BeginScreenPass();
        Guarded(Owner::Process(), [&] { overlay(list); });
    }
    // Only now is it known which targets are on show. The device runs these passes first.
    for (const Ref<Camera>& camera : stage.cameras) {
        // The search includes passes added earlier in this loop, so a target seen only through
        // another target's camera counts if that camera comes first.
        if (camera->targetTexture && Shows(list, Sprite(camera->targetTexture)))
            DrawCamera(list, *camera, stage);
    }
}

void Rendering::RunFrame() {
    Window* window = Window::Current();
    if (DrawList* list = window ? window->PendingFrame() : nullptr) Build(*list, window->Resolution());
}
