#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Body2D;
class HingeLink;

/// Holds a body on a pivot, by a pin or by a rope. The pivot rides on the nearest body at or above the
/// hinge's node, or else on the node itself. The joint is made in the first step after a body is connected,
/// from where the two stand then.
class HingeJoint2D final : public Component {
public:
    /// The pivot, in the local space of the hinge's node.
    Vec2 anchor{0};
    /// Whether a slicer that crosses the rope, or passes through the pin, removes the hinge.
    bool cuttable = true;

    HingeJoint2D();
    HingeJoint2D(const HingeJoint2D& other);
    ~HingeJoint2D() override;

    /// Pins the body where the pivot lies over it. Throws when the hinge is on or below the body's node.
    void Connect(Ref<Body2D> body);
    /// Ties a rope from the pivot to a point in the body's local space.
    void ConnectByRope(Ref<Body2D> body, Vec2 tiePoint);
    /// Hands the connection to a body that lies where the present one does. A rope keeps its length.
    void PassTo(Body2D& body);

    Ref<Body2D> ConnectedBody() const { return _connected; }
    bool HasRope() const { return _tiePoint.has_value(); }
    /// In world space.
    Vec2 Pivot() const;
    /// Where the body is held, in world space: the end of the rope, or else the pivot.
    Vec2 HeldPoint() const;

private:
    friend class HingeLink;

    void OnEnable() override;
    void OnDisable() override;
    void Relink();

    Ref<Body2D> _connected;
    std::optional<Vec2> _tiePoint;
    std::optional<float> _ropeLength;
    std::unique_ptr<HingeLink> _link;
};
