/*
 * Turns pointer actions into cuts. Once a frame `Run` takes them from the real pointer or from the
 * script and passes them to `Handle`, which keeps the current swipe. In straight-line mode the
 * release cuts along one segment; in trail mode each movement extends a path per object, which
 * cuts when the pointer is outside that object. Hinges are tested against the latest segment in
 * both modes.
 */
#include "engine/slicing/slicer.h"

#include "engine/core/failures.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/hinge.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/find.h"
#include "engine/slicing/slicable.h"
#include "engine/ui/ui_input.h"

namespace {

/// How near a blade must pass to a pin to cut it.
constexpr float PinReach = 0.22f;
/// Within an object, a trail gets a new point only after this distance, which evens out a trembling finger.
constexpr float TrailSpacing = 0.08f;
/// A trail that wanders about an object for longer is forgotten.
constexpr std::size_t LongestIncision = 512;

/// Where the pointer's ray meets the plane z = 0.
Vec2 PointerInWorld(const Camera& camera) {
    const Ray ray = camera.ScreenPointToRay(Input::PointerPosition());
    // From a height of -10 with a direction whose z is 0.5, the ray reaches the plane at 20.
    return ray.PointAt(-ray.origin.z / ray.direction.z);
}

void MoveInPlane(Node& node, Vec2 position) {
    node.SetPosition(Vec3(position, node.Position().z));
}

}  // namespace

int Slicer::CutAlong(Vec2 from, Vec2 to) {
    const Vec2 path[] = {from, to};
    const float push = straightLine.addForce ? straightLine.addForceAmount : 0;
    int count = 0;
    // The list is complete before the first cut, so the same segment does not go on to cut the new
    // pieces.
    for (const Ref<Slicable>& target : Targets()) {
        if (target->Cut(path, GetNode(), push)) ++count;
    }
    // Comes after the objects, so that it finds their hinges already handed to the pieces.
    CutHinges(from, to);
    return count;
}

void Slicer::OnEnable() {
    _running = StartRoutine(Run());
}

void Slicer::OnDisable() {
    _running.Stop();
    // Has to be gone before `ShowSwipe`, which hides the line only when there is no swipe.
    _swipe.reset();
    _incisions.clear();
    ShowSwipe(false);
}

// A routine, because routines resume after the frame's `OnFrame` calls.
Routine Slicer::Run() {
    ShowSwipe(false);
    while (true) {
        co_await NextFrame();
        Guarded(this, [this] {
            for (const PointerAction& action :
                 input.ReadsRealPointer() ? ReadRealPointer() : input.Advance(Time::Delta())) {
                // A cut can run handlers that end this slicer; the frame's remaining actions are
                // then dropped.
                if (IsLive()) Handle(action);
            }
        });
    }
}

std::vector<PointerAction> Slicer::ReadRealPointer() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Vec2 position = PointerInWorld(*camera);
    if (Input::PointerPressed()) {
        return {{UiInput::IsPointerOverUi() ? PointerAction::Kind::Cancel : PointerAction::Kind::Press,
                 position}};
    }
    if (Input::PointerHeld()) return {{PointerAction::Kind::Move, position}};
    // A pointer that is neither pressed, held nor released cancels, which ends a swipe whose
    // release went unseen.
    return {
        {Input::PointerReleased() ? PointerAction::Kind::Release : PointerAction::Kind::Cancel, position}};
}

void Slicer::Handle(const PointerAction& action) {
    using Kind = PointerAction::Kind;
    // After a cancel, moves and the release are ignored until the next press.
    if (!_swipe && action.kind != Kind::Press) return;
    const Swipe before = action.kind == Kind::Press ? Swipe{action.position, action.position} : *_swipe;
    const bool goesOn = action.kind == Kind::Press || action.kind == Kind::Move;
    _swipe = goesOn ? std::optional(Swipe{before.start, action.position}) : std::nullopt;
    // Comes before the cut, so on a release the line is already hidden when handlers hear of it.
    ShowSwipe(action.kind == Kind::Press);

    if (action.kind == Kind::Press || action.kind == Kind::Cancel) {
        _incisions.clear();
    } else if (mode == SliceMode::Trail) {
        // The release also counts as a last movement. Paths that end inside an object stay uncut,
        // and the next press clears them.
        ExtendTrail(before.position, action.position);
    } else if (action.kind == Kind::Release) {
        CutAlong(before.start, action.position);
    }
}

void Slicer::ExtendTrail(Vec2 from, Vec2 to) {
    // Only paths whose target is still found are carried over, so those of objects that are gone
    // drop out here.
    std::vector<Incision> earlier = std::exchange(_incisions, {});
    for (const Ref<Slicable>& target : Targets()) {
        const auto known = std::ranges::find(earlier, target, &Incision::target);
        std::vector<Vec2> path =
            known != earlier.end() ? std::move(known->path) : std::vector{target->ToLocal(from)};
        const Vec2 tip = target->ToLocal(to);
        // Only the outline is tested, so a pointer over a hole still counts as within.
        const bool within = Encloses(target->Shape().outline, tip);
        // Steps are measured from the last point kept, so slow movement adds up: after two steps
        // of 0.05 in one direction the second is 0.1 away and gets a point. A tip outside is
        // always added, as the path needs it to cross the edge.
        if (!within || glm::distance(path.back(), tip) > TrailSpacing) path.push_back(tip);

        if (!within) {
            for (Vec2& point : path) point = target->GetNode().TransformPoint(Vec3(point, 0));
            // A fast movement can cross an object between two frames. Both ends are then outside,
            // and the path of two points still cuts it.
            if (target->Cut(path, GetNode())) continue;
        }
        // Also discards a path that did not cut, which by now is in world space. Starting from the
        // tip outside lets the next movement enter through the edge.
        if (!within || path.size() > LongestIncision) path = {tip};
        _incisions.push_back({target, std::move(path)});
    }
    CutHinges(from, to);
}

void Slicer::CutHinges(Vec2 from, Vec2 to) {
    // A pointer at rest has no segment, so holding it on a pin does not cut.
    if (!(glm::distance(from, to) > 0)) return;
    for (const Ref<HingeJoint2D>& hinge : FindLive<HingeJoint2D>()) {
        if (!hinge->cuttable || !hinge->ConnectedBody()) continue;
        if (!layers.Contains(hinge->GetNode().Layer())) continue;
        // A rope has to be crossed itself, while a pin is cut by a blade passing within
        // `PinReach`.
        if (!SegmentsMeet(from, to, hinge->Pivot(), hinge->HeldPoint(), hinge->HasRope() ? 0 : PinReach))
            continue;
        if (!SliceEvents::OnJointCut().Allows(*hinge)) continue;
        hinge->SetEnabled(false);
        hinge->Remove();
    }
}

std::vector<Ref<Slicable>> Slicer::Targets() const {
    std::vector<Ref<Slicable>> targets = FindAll<Slicable>();
    std::erase_if(targets,
                  [&](const Ref<Slicable>& target) { return !layers.Contains(target->GetNode().Layer()); });
    return targets;
}

void Slicer::ShowSwipe(bool began) {
    const Ref<LineRenderer> line = straightLine.renderer;
    if (line) line->SetEnabled(_swipe && mode == SliceMode::StraightLine);
    if (!_swipe) return;

    if (marker) MoveInPlane(*marker, _swipe->position);
    if (line) {
        const float z = line->GetNode().Position().z;
        line->worldSpace = true;
        line->points = {Vec3(_swipe->start, z), Vec3(_swipe->position, z)};
    }
    if (mode != SliceMode::Trail) return;
    for (const Ref<TrailRenderer>& renderer : trail.renderers) {
        if (!renderer) continue;
        // Moved before it is activated and cleared, so that a new trail does not start with a
        // streak from the last swipe's end.
        MoveInPlane(renderer->GetNode(), _swipe->position);
        if (!began) continue;
        renderer->GetNode().SetActive(true);
        renderer->Clear();
    }
}
