/*
 * Casts rays at live 3D colliders and moves live bodies in short steps against the boxes that have
 * no body. `Advance` gathers bodies and boxes once a frame, then tells the listeners of each
 * trigger that `Step` returns before the next body moves. Handlers may destroy things in between,
 * so bodies and colliders are checked again before use.
 */
#include "engine/physics/physics_3d.h"

#include "engine/core/failures.h"
#include "engine/core/time.h"
#include "engine/physics/body_3d.h"
#include "engine/physics/contacts_3d.h"
#include "engine/scene/find.h"

namespace {

constexpr float MaxStepSeconds = 0.01f;

std::vector<Ref<BoxCollider3D>> FixedBoxes() {
    auto boxes = FindLive<BoxCollider3D>();
    std::erase_if(boxes, [](const Ref<BoxCollider3D>& box) { return box->GetNode().Get<Body3D>(); });
    return boxes;
}

void Deliver(const BoxCollider3D& trigger, Collider3D& other) {
    trigger.GetNode().ForEachLive<TriggerListener3D>([&](TriggerListener3D& listener) {
        // Checked for each listener, because the one before may have destroyed either side.
        if (trigger.IsDoomed() || other.IsDoomed()) return;
        Guarded(trigger, [&] { listener.OnTriggerEnter3D(other); });
    });
}

}  // namespace

int Physics3D::Raycast(const Ray& ray, std::span<RaycastHit3D> hits, float maxDistance, LayerMask layers) {
    std::vector<RaycastHit3D> found;
    for (const Ref<Collider3D>& collider : FindLive<Collider3D>()) {
        const Node& node = collider->GetNode();
        if (!layers.Contains(node.Layer())) continue;
        const Vec3 origin = node.InverseTransformPoint(ray.origin);
        // Taking the difference of two transformed points leaves out the node's position but keeps
        // its scale, so `t` means the same in both spaces. Under a scale of 2, a face 4 away is 2
        // away locally, but the direction is half as long, and `t` is still 4.
        const auto distance =
            collider->Intersect(origin, node.InverseTransformPoint(ray.PointAt(1)) - origin);
        if (distance && *distance <= maxDistance)
            found.push_back({collider, ray.PointAt(*distance), *distance});
    }
    // All hits are sorted before the cut to the size of `hits`; otherwise a nearer one found late
    // could be lost.
    std::ranges::stable_sort(found, {}, &RaycastHit3D::distance);
    found.resize(std::min(found.size(), hits.size()));
    std::ranges::copy(found, hits.begin());
    return static_cast<int>(found.size());
}

void Physics3D::Advance() {
    const auto bodies = FindLive<Body3D>();
    if (bodies.empty()) return;
    const auto boxes = FixedBoxes();
    // A frame of 0.025 s gives 3 steps of about 0.0083 s. A delta of 0 gives no steps, so the
    // division below is not reached.
    const int steps = static_cast<int>(std::ceil(Time::Delta() / MaxStepSeconds));
    for (int step = 0; step < steps; ++step) {
        for (const Ref<Body3D>& body : bodies) {
            if (!body->IsLive() || body->IsDoomed()) continue;
            for (const auto& trigger : body->Step(Time::Delta() / static_cast<float>(steps), boxes)) {
                // Listeners are given the collider on the body's own node, so a body that enters
                // triggers must have one there.
                Deliver(*trigger, *body->GetNode().Get<Collider3D>());
            }
        }
    }
}
