#pragma once

#include <glm/mat2x2.hpp>

#include "engine/physics/collider.h"
#include "engine/physics/simulation/world.h"

/// Masses with their first and second moments about a body's origin.
struct MassSum {
    double mass = 0;
    glm::dvec2 moment{0};
    double inertia = 0;
};

/// The Box2D fixtures of one live collider. They are made before the next step, and reshaped where they
/// stand when the node is scaled or moved within its body, so that their contacts last.
///
/// Box2D aborts on a sliver when it builds a hull or weighs one. It gets to do neither: corners, normals and
/// masses are all worked out here.
class Fixtures {
public:
    explicit Fixtures(Collider2D& collider);
    Fixtures(const Fixtures&) = delete;
    ~Fixtures();

    static Fixtures& Of(b2Fixture& fixture) {
        return *reinterpret_cast<Fixtures*>(fixture.GetUserData().pointer);
    }
    /// Null unless the collider is live.
    static Fixtures* Of(const Collider2D& collider) { return collider._fixtures.get(); }

    Collider2D& Collider() const { return _collider; }
    Identity NodeIdentity() const { return _nodeIdentity; }
    int Layer() const { return _layer; }
    PhysicsMaterial2D Material() const;

    /// Leaves the body; the next `Update` starts afresh.
    void Invalidate();
    void Update();
    void AddMassTo(MassSum& sum) const;

private:
    /// From the collider's space to the body's.
    struct Placing {
        glm::mat2 linear{1};
        Vec2 offset{0};
    };

    /// Stays the same while nothing but the simulation moves the node.
    std::uint32_t ForeignChanges() const;
    SimulatedBody& FindBody();
    Placing MeasurePlacing() const;
    void Create();
    void Reshape();
    void Place(const ConvexShape& part, b2Shape& shape) const;

    Collider2D& _collider;
    Node& _node;
    SimulatedBody* _body = nullptr;
    std::uint32_t _foreignChanges = 0;
    int _layer = 0;
    Identity _nodeIdentity;
    Placing _placing;
    std::vector<std::pair<ConvexShape, b2Fixture*>> _parts;
    /// For a collider without a `Body2D`.
    std::unique_ptr<SimulatedBody> _ownBody;
};
