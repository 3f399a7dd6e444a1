/*
 * Moves a node as a set of corners with unit mass and a single inertia, and stops it at boxes.
 * `Step` applies gravity and drag, then tests the boxes: triggers are noted, solid ones go to
 * `LandOn`, which corrects the velocities through `StopAt` and returns a lift. The node moves
 * last, with the corrected velocities. The hull stays as it was at the start of the step, while
 * the velocities change from box to box.
 */
#include "engine/physics/body_3d.h"

#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/physics_3d.h"

namespace {

// Stopping one corner disturbs the others, so the corners are gone through several times to
// settle.
constexpr int ContactPasses = 4;
/// A corner this near to a face touches it.
constexpr float ContactSkin = 0.005f;
constexpr float SlowestBounce = 1;
/// The share of its spin that a body on the ground loses in a second, roughly.
constexpr float RollingDrag = 3;
/// On the ground, a weaker acceleration than this sets nothing moving.
constexpr float StaticGrip = 2;

/// A box collider where it stands now.
struct PlacedBox {
    explicit PlacedBox(const BoxCollider3D& box)
        : center(box.GetNode().TransformPoint(box.Box().Center())),
          half(glm::abs(box.Box().Size() * box.GetNode().WorldScale()) / 2.0f),
          axes(glm::mat3_cast(box.GetNode().Rotation())) {}

    // A vector times a matrix multiplies by the transpose, which for a rotation is the inverse.
    Vec3 ToLocal(Vec3 world) const { return (world - center) * axes; }

    /// Compares along the box's own axes only, so a near miss at one of its edges counts too.
    bool Reaches(std::span<const Vec3> corners) const {
        // Per axis, some corner must lie below the top and some corner, perhaps another, above the
        // bottom. A large body over a small box therefore counts with no corner inside it; a hull
        // without corners reaches nothing.
        glm::bvec3 belowTop(false);
        glm::bvec3 aboveBottom(false);
        for (const Vec3& corner : corners) {
            const Vec3 local = ToLocal(corner);
            belowTop = belowTop || glm::lessThanEqual(local, half + ContactSkin);
            aboveBottom = aboveBottom || glm::greaterThanEqual(local, -half - ContactSkin);
        }
        return glm::all(belowTop && aboveBottom);
    }

    /// The axis whose faces the point lies furthest outside of.
    int FacingAxis(Vec3 world) const {
        // Inside the box the values are negative, and the largest belongs to the nearest face.
        // With half sizes (5, 1, 5), a point at (4, 1.5, 0) gives (-1, 0.5, -5), so y. Ties go to
        // y first.
        const Vec3 outside = glm::abs(ToLocal(world)) - half;
        return outside.y >= std::max(outside.x, outside.z) ? 1 : outside.x >= outside.z ? 0 : 2;
    }

    Vec3 center;
    Vec3 half;
    glm::mat3 axes;
};

}  // namespace

/// The body's corners in world space. It weighs 1, and is equally hard to turn about every axis.
struct Body3D::Hull {
    std::vector<Vec3> corners;
    Vec3 center{0};
    float inertia = 1;
};

std::vector<Ref<BoxCollider3D>> Body3D::Step(float seconds, std::span<const Ref<BoxCollider3D>> boxes) {
    const Hull hull = WorldHull();
    velocity += Physics3D::Gravity * (gravityScale * seconds);
    // The exponential makes the loss independent of the step length: a drag of 0.1 leaves about
    // 0.905 of the spin after a second.
    angularVelocity *= std::exp(-angularDrag * seconds);

    std::vector<Ref<BoxCollider3D>> inside;
    std::vector<Ref<BoxCollider3D>> entered;
    Vec3 lift(0);
    for (const Ref<BoxCollider3D>& box : boxes) {
        if (!PlacedBox(*box).Reaches(hull.corners)) continue;
        if (!box->isTrigger) {
            lift += LandOn(*box, hull, seconds);
            continue;
        }
        inside.push_back(box);
        // Compared with the previous step's list, so a trigger is reported once on entry, and
        // again after the body has left and come back.
        if (std::ranges::find(_triggersInside, box) == _triggersInside.end()) entered.push_back(box);
    }
    _triggersInside = std::move(inside);

    Node& node = GetNode();
    const Vec3 turn = angularVelocity * Radians(seconds);
    // A small-angle quaternion: the vector part is half the turn in radians, and normalising makes
    // up for the rest.
    const Quat rotation = glm::normalize(Quat(1, turn / 2.0f));
    // Turns about the hull's centre, which need not be the node's origin.
    node.SetPosition(hull.center + rotation * (node.Position() - hull.center) + velocity * seconds + lift);
    node.SetRotation(glm::normalize(rotation * node.Rotation()));
    return entered;
}

Body3D::Hull Body3D::WorldHull() const {
    const Node& node = GetNode();
    const Ref<Collider3D> collider = node.Get<Collider3D>();
    // Without corners the body still falls and turns, but touches nothing.
    if (!collider || !collider->IsLive() || collider->Corners().empty()) return {.center = node.Position()};

    Hull hull;
    const Mat4& toWorld = node.LocalToWorld();
    for (const Vec3& corner : collider->Corners()) hull.corners.emplace_back(toWorld * Vec4(corner, 1));
    const auto count = static_cast<float>(hull.corners.size());
    for (const Vec3& corner : hull.corners) hull.center += corner / count;
    float spread = 0;
    // The mean squared distance stands in for the ball's squared radius. A cube of side 1 has
    // 0.75, so an inertia of 0.3; the lower bound keeps the divisions in `StopAt` finite.
    for (const Vec3& corner : hull.corners)
        spread += glm::dot(corner - hull.center, corner - hull.center) / count;
    // That of a solid ball.
    hull.inertia = std::max(0.4f * spread, 1e-4f);
    return hull;
}

Vec3 Body3D::LandOn(const BoxCollider3D& box, const Hull& hull, float seconds) {
    const PlacedBox placed(box);
    const int axis = placed.FacingAxis(hull.center);
    const float side = placed.ToLocal(hull.center)[axis] < 0 ? -1.0f : 1.0f;
    const Vec3 normal = placed.axes[axis] * side;

    std::vector<Vec3> arms;
    float deepest = 0;
    for (const Vec3& corner : hull.corners) {
        Vec3 local = placed.ToLocal(corner);
        // Positive below the face: with a half size of 1, a corner at 0.9 is 0.1 deep. The axis is
        // then zeroed so that the next test looks at the other two.
        const float depth = placed.half[axis] - local[axis] * side;
        local[axis] = 0;
        if (depth < -ContactSkin || glm::any(glm::greaterThan(glm::abs(local), placed.half))) continue;
        arms.push_back(corner - hull.center);
        deepest = std::max(deepest, depth);
    }
    if (arms.empty()) return Vec3(0);

    // Taken before `StopAt` removes the speed into the face, as the bounce depends on it.
    const float impact = -glm::dot(velocity, normal);
    for (int pass = 0; pass < ContactPasses; ++pass) {
        for (const Vec3& arm : arms) StopAt(arm, normal, hull.inertia);
    }
    // Scales the speed that the contact took away: an impact of 5 stopped dead, with bounciness
    // 0.2, leaves at 1.
    if (impact > SlowestBounce) velocity += normal * (bounciness * (impact + glm::dot(velocity, normal)));
    angularVelocity *= std::exp(-RollingDrag * seconds);
    // With steps of 0.02 seconds, a combined speed below 0.04 becomes rest, so a grounded body
    // does not creep.
    if (glm::length(velocity) + glm::length(angularVelocity) * Radians(1) < StaticGrip * seconds) {
        velocity = angularVelocity = Vec3(0);
    }
    return normal * deepest;
}

void Body3D::StopAt(Vec3 arm, Vec3 normal, float inertia) {
    const auto pointVelocity = [&] { return velocity + glm::cross(angularVelocity * Radians(1), arm); };
    const auto push = [&](Vec3 direction, float limit) {
        const Vec3 lever = glm::cross(arm, direction);
        // The mass is 1, so the divisor adds the give from turning. A point sinking at 3, with a
        // squared lever of 0.5 and an inertia of 0.25, needs 3 / (1 + 2) = 1.
        const float needed = -glm::dot(pointVelocity(), direction) / (1 + glm::dot(lever, lever) / inertia);
        // The lower bound of zero means a contact pushes but does not pull, so a point already
        // moving away is left alone.
        const float impulse = std::clamp(needed, 0.0f, limit);
        velocity += direction * impulse;
        angularVelocity += lever * Degrees(impulse / inertia);
        return impulse;
    };
    const float support = push(normal, std::numeric_limits<float>::max());
    const Vec3 sliding = pointVelocity() - normal * glm::dot(pointVelocity(), normal);
    // Friction stops the slide, or falls short of it at the limit: a support of 1 with friction
    // 0.4 allows 0.4.
    push(-Normalized(sliding), friction * support);
}
