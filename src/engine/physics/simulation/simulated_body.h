#pragma once

#include "engine/physics/body.h"
#include "engine/physics/pose.h"
#include "engine/physics/simulation/world.h"

/// A Box2D body tied to a node: a dynamic one leads its node, any other follows it. It stands behind a live
/// `Body2D`, or behind a collider or hinge that has none.
class SimulatedBody {
public:
    SimulatedBody(Node& node, const Body2D::Settings& settings);
    /// A static one.
    explicit SimulatedBody(Node& node);
    SimulatedBody(const SimulatedBody&) = delete;
    ~SimulatedBody();

    /// Null unless the body is live.
    static SimulatedBody* Of(const Body2D* body) { return body ? body->_simulated.get() : nullptr; }
    /// The nearest live body at or above the node.
    static Body2D* Above(const Node& node);

    b2Body& Box2D() const { return *_body; }
    Node& GetNode() const { return _node; }
    const PhysicsMaterial2D* Material() const { return _settings.material.get(); }
    /// How much of the transform version of every node from here down is the simulation's own doing.
    std::uint32_t OwnChanges() const { return _ownChanges; }

    void ApplySettings();
    void Attach(Fixtures& collider);
    void Detach(Fixtures& collider);
    /// To be called when fixtures have changed where they stand.
    void Reshaped();
    void ContinueMotionOf(SimulatedBody& whole);

    // One frame: read, any number of steps, write.

    /// Takes in what others have done to the node.
    void ReadNode();
    void PrepareStep(float seconds, float frameShare);
    /// Shows the pose that lies this far into the last step.
    void WriteNode(float stepShare);

private:
    Pose Simulated() const { return {FromBox2D(_body->GetPosition()), _body->GetAngle()}; }
    void Teleport(const Pose& pose);
    void ShiftBy(Vec2 offset, float turn);
    void DriveTo(const Pose& target, float seconds);
    void UpdateMass();

    Node& _node;
    const Body2D::Settings& _settings;
    b2Body* _body = nullptr;
    std::vector<Fixtures*> _colliders;

    /// The node's pose when last read or written, and its transform version and z then.
    Pose _shown;
    std::uint32_t _version = 0;
    float _z = 0;
    /// Dynamic: the pose before the last step. Otherwise: the node's pose a frame before `_shown`.
    Pose _earlier;
    std::uint32_t _ownChanges = 0;
    bool _dynamic = false;
    bool _massStale = true;
    bool _stepped = false;
};
