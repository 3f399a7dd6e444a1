#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/simulation/contact_tracker.h"

// This folder is the inside of the physics module, and the only place whose headers show Box2D.

class Fixtures;
class HingeLink;
class SimulatedBody;

inline b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// The Box2D world and everything that takes part in it.
class PhysicsWorld final : b2ContactFilter, b2DestructionListener {
public:
    static PhysicsWorld& Get();
    /// The next `Get` makes a fresh world. Nothing may be left in this one.
    static void Reset();

    PhysicsWorld();

    void Advance(float seconds);
    bool LayersCollide(int layerA, int layerB) const { return !((_ignoredLayers.at(layerA) >> layerB) & 1); }
    void SetLayersCollide(int layerA, int layerB, bool collide);

    ContactTracker contacts;
    b2World box2d;
    // Oldest first. Each enters and leaves its list by itself.
    std::vector<SimulatedBody*> bodies;
    std::vector<Fixtures*> colliders;
    std::vector<HingeLink*> hinges;

private:
    /// `frameShare` is how much of the frame has passed at the end of the step.
    void Step(float seconds, float frameShare);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

    std::array<std::uint32_t, 32> _ignoredLayers{};
    /// Game time that no step has covered yet.
    double _unstepped = 0;
};
