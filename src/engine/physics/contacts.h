#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

// A component hears of contacts by also deriving from one of the listeners below, on the node of a collider
// or of its body. An entry is delivered once for a pair of nodes, however many of their convex parts touch,
// after the step in which it began. A handler may destroy anything: a node whose destruction has been asked
// for hears nothing more, and takes part in no later entry. One of the two bodies must be dynamic.

struct Collision2D {
    /// The node of the other collider.
    Ref<Node> node;
    Ref<Collider2D> collider;
    /// Empty when the other collider is static.
    Ref<Body2D> body;
    /// The first point of contact, in world space.
    Vec2 point;
    /// Points from the other collider to this one.
    Vec2 normal;
    /// Of the other body as seen from this one, just before the impact.
    Vec2 relativeVelocity;
};

class CollisionListener2D {
public:
    virtual void OnCollisionEnter2D(const Collision2D& collision) = 0;

protected:
    ~CollisionListener2D() = default;
};

/// Both the trigger and what enters it are told.
class TriggerListener2D {
public:
    virtual void OnTriggerEnter2D(Collider2D& other) = 0;

protected:
    ~TriggerListener2D() = default;
};
