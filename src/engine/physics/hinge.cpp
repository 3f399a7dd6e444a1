/*
 * Keeps which body a hinge holds and at what point, and makes a new link when the connection
 * changes on a live hinge or when the hinge is enabled. The tie point is stored in the held body's
 * local space, so it moves with that body.
 */
#include "engine/physics/hinge.h"

#include "engine/physics/simulation/hinge_link.h"
#include "engine/physics/simulation/simulated_body.h"

HingeJoint2D::HingeJoint2D() = default;

// The link is not copied; the copy makes its own in `OnEnable`.
HingeJoint2D::HingeJoint2D(const HingeJoint2D& other)
    : Component(other),
      anchor(other.anchor),
      cuttable(other.cuttable),
      _connected(other._connected),
      _tiePoint(other._tiePoint),
      _ropeLength(other._ropeLength) {}

HingeJoint2D::~HingeJoint2D() = default;

void HingeJoint2D::Connect(Ref<Body2D> body) {
    if (body && GetNode().IsWithin(body->GetNode())) {
        throw std::logic_error(Describe() + " cannot hold the body it rides on; put it on a node beside it");
    }
    _connected = body;
    _tiePoint.reset();
    _ropeLength.reset();
    Relink();
}

void HingeJoint2D::ConnectByRope(Ref<Body2D> body, Vec2 tiePoint) {
    Connect(body);
    // Must follow `Connect`, which clears the tie point.
    _tiePoint = tiePoint;
}

void HingeJoint2D::PassTo(Body2D& body) {
    // `HeldPoint` still goes through the former body here, so this has to come before `_connected`
    // changes. The world position stays put and only its local coordinates are new.
    if (_tiePoint) _tiePoint = body.GetNode().InverseTransformPoint(Vec3(HeldPoint(), 0));
    _connected = body;
    Relink();
}

Vec2 HingeJoint2D::Pivot() const {
    return GetNode().TransformPoint(Vec3(anchor, 0));
}

Vec2 HingeJoint2D::HeldPoint() const {
    return _tiePoint && _connected ? Vec2(_connected->GetNode().TransformPoint(Vec3(*_tiePoint, 0)))
                                   : Pivot();
}

void HingeJoint2D::OnEnable() {
    Relink();
}

void HingeJoint2D::OnDisable() {
    _link.reset();
}

void HingeJoint2D::Relink() {
    // A hinge that is not live only records its connection, and `OnEnable` makes the link later.
    if (IsLive()) _link = std::make_unique<HingeLink>(*this);
}
