#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/slicing/scripted_input.h"

class LineRenderer;
class Slicable;
class TrailRenderer;

enum class SliceMode {
    /// Cuts on release, along the segment from the press.
    StraightLine,
    /// Cuts along the pointer's path, each object as the pointer leaves it.
    Trail,
};

/// Turns swipes, the player's or scripted ones, into cuts of slicables and hinges. The real pointer is seen
/// through the main camera, and a swipe that begins on a control does not cut.
///
/// A slicer acts after every `OnFrame` of the frame, so whatever shows the swipe has seen a release before
/// the cut is announced.
class Slicer final : public Component {
public:
    struct StraightLineSettings {
        /// Pushes new pieces away from the cut. Without it they only drift apart.
        bool addForce = true;
        /// The speed that the push adds, in world units a second.
        float addForceAmount = 2;
        /// If set, shows the swipe in progress.
        Ref<LineRenderer> renderer;
    };
    struct TrailSettings {
        /// Their nodes are activated by a press and follow the pointer.
        std::vector<Ref<TrailRenderer>> renderers;
    };

    SliceMode mode = SliceMode::StraightLine;
    StraightLineSettings straightLine;
    TrailSettings trail;
    /// The layers of the slicables and hinges that it cuts.
    LayerMask layers;
    /// If set, follows the pointer during a swipe: the hand of a demonstration.
    Ref<Node> marker;
    ScriptedInput input;

    /// Cuts everything that the segment crosses, now. Returns how many objects were cut.
    int CutAlong(Vec2 from, Vec2 to);

private:
    struct Swipe {
        Vec2 start;
        Vec2 position;
    };
    /// The pointer's path since it was last outside an object, in that object's space so that it moves along.
    struct Incision {
        Ref<Slicable> target;
        std::vector<Vec2> path;
    };

    void OnEnable() override;
    void OnDisable() override;
    Routine Run();
    std::vector<PointerAction> ReadRealPointer() const;
    void Handle(const PointerAction& action);
    void ExtendTrail(Vec2 from, Vec2 to);
    void CutHinges(Vec2 from, Vec2 to);
    std::vector<Ref<Slicable>> Targets() const;
    void ShowSwipe(bool began);

    RoutineHandle _running;
    std::optional<Swipe> _swipe;
    std::vector<Incision> _incisions;
};
