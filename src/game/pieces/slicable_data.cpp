/*
 * Wobbles a cuttable object and takes it out of play when it is flung away, with helpers to
 * measure and place such objects. Wobble saves the resting scale before its tween starts, and the
 * end of the tween clears it. OnFrame marks the object as counted before it reports the area, so
 * it cannot report twice.
 */
#include "game/pieces/slicable_data.h"

#include "engine/core/log.h"
#include "engine/slicing/outline_renderer.h"
#include "engine/slicing/slicable.h"
#include "engine/tween/node_tweens.h"
#include "game/framework_names.h"
#include "game/level/game_events.h"
#include "game/scene_names.h"

void SlicableData::OnCreate() {
    // A piece cut off during a wobble must not keep the swollen scale.
    if (_restScale) GetNode().SetLocalScale(*_restScale);
    _restScale.reset();
    // The copied handle belongs to the original's tween, which Wobble and OnDestroy of this piece
    // would otherwise act on.
    _tween = {};
}

void SlicableData::Wobble() {
    // Starting again in the middle of a wobble would save the swollen scale as the resting one.
    if (!WobbleEnabled || _tween.IsPlaying()) return;
    _restScale = GetNode().LocalScale();
    _tween = Tweens::PunchScale(GetNode(), WobbleAmount, WobbleDuration, Vibrato, Elasticity)
                 .OnKill({this, [this] { _restScale.reset(); }});
}

void SlicableData::OnCollisionEnter2D(const Collision2D& collision) {
    const std::string& tag = collision.node->Tag();
    if (tag != Tags::Obstacle && tag != Tags::ObstacleBouncy) return;
    // Both sides are squared: with a threshold of 1, a velocity of (0.6, 0.6) gives 0.72 and does
    // nothing, while (1, 1) gives 2 and wobbles.
    if (glm::dot(collision.relativeVelocity, collision.relativeVelocity) > WobbleOnImpactThresholdVelocity)
        Wobble();
}

void SlicableData::MarkCounted() {
    _counted = true;
    if (const Ref<Slicable> slicable = GetNode().Get<Slicable>()) slicable->cuttable = false;
}

void SlicableData::OnFrame() {
    const Vec3 position = GetNode().Position();
    // The distance is taken from the world origin: (30, 25, 0) gives 1525 and counts as flung,
    // (30, 24, 0) gives 1476 and does not.
    if (_counted || glm::dot(position, position) <= FlungDistanceSquared) return;

    MarkCounted();
    IEventManager* events = nullptr;
    if (const std::optional<double> area = AreaOf(GetNode()); !area) {
        Log::Error("Couldn't calculate object area");
    } else if (TryGetService(events)) {
        events->Send(ProgressUpdatedEvent{.Area = *area});
    }
    GetNode().Destroy();
}

std::optional<double> AreaOf(const Node& node) {
    const Ref<PolygonCollider2D> collider = node.Get<PolygonCollider2D>();
    return collider ? std::optional(collider->Area()) : std::nullopt;
}

Node& PlaceCutObject(const Template& cutObject, const Placement& placement, bool keepOutline) {
    Node& placed = Instantiate(cutObject, placement);
    for (const Ref<OutlineRenderer>& outline : placed.GetAllInChildren<OutlineRenderer>()) {
        if (keepOutline) continue;
        outline->SetEnabled(false);
        outline->Remove();
    }
    return placed;
}
