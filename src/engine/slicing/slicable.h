#pragma once

#include <optional>
#include <span>

#include "engine/physics/polygon.h"
#include "engine/slicing/slice_events.h"

/// Makes the `PolygonCollider2D` on its node cuttable, and gives the `MeshRenderer` there, if any, a mesh
/// of that shape.
///
/// A cut replaces the node by copies of it, its siblings, each with a body, its own shape, and its origin
/// at its own centroid. The original leaves searches and the simulation at once. A child node or a hinge
/// goes to the piece that holds it. The pieces of one object slide on each other without friction.
class Slicable final : public Component {
public:
    /// Where the material's picture lies in local space. Left empty, it is the bounds of the shape.
    Rect picture;
    /// While false, blades pass through.
    bool cuttable = true;
    /// After a cut of this object, with the pieces awake.
    Signal<const Slice&> onSliced;

    /// The collider's polygon, in local space.
    const Polygon& Shape() const;
    Vec2 ToLocal(Vec2 world) const;

    /// Cuts along a path in world space, wherever it runs from edge to edge. Nothing when the object stays
    /// whole: the path does not part it, would only shave off a sliver, or a handler refuses. The pieces
    /// drift apart; `push` is a speed that each gets on top of that.
    std::optional<Slice> Cut(std::span<const Vec2> path, Ref<Node> slicer = {}, float push = 0);

private:
    void OnCreate() override;
};
