#pragma once

#include "engine/physics/hinge.h"
#include "engine/physics/simulation/world.h"

/// The Box2D joint of one live hinge. It is made before the next step, and again whenever it has been lost.
class HingeLink {
public:
    explicit HingeLink(HingeJoint2D& hinge);
    HingeLink(const HingeLink&) = delete;
    ~HingeLink();

    static HingeLink& Of(b2Joint& joint) {
        return *reinterpret_cast<HingeLink*>(joint.GetUserData().pointer);
    }

    void Update();
    /// Box2D has destroyed the joint with one of its bodies.
    void ForgetJoint() { _joint = nullptr; }

private:
    SimulatedBody& FindCarrier();

    HingeJoint2D& _hinge;
    b2Joint* _joint = nullptr;
    /// For a hinge without a `Body2D` to ride on.
    std::unique_ptr<SimulatedBody> _ownCarrier;
};
