#pragma once

#include "engine/scene/node.h"

/// A place and a turn in the plane, without scale.
struct Pose {
    Vec2 position{0};
    /// Radians, not wrapped.
    float angle = 0;

    /// In the world, with the angle from -pi to pi.
    static Pose Of(const Node& node) {
        const Quat rotation = node.Rotation();
        return {node.Position(), Wrapped(2 * std::atan2(rotation.z, rotation.w))};
    }

    static Pose Between(const Pose& from, const Pose& to, float t) {
        return {from.position + (to.position - from.position) * t, from.angle + (to.angle - from.angle) * t};
    }

    /// The same turn, the short way round.
    static float Wrapped(float radians) { return std::remainder(radians, 2 * Pi); }

    static Vec2 Turned(Vec2 vector, float radians) {
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {cosine * vector.x - sine * vector.y, sine * vector.x + cosine * vector.y};
    }

    Vec2 ToWorld(Vec2 local) const { return position + Turned(local, angle); }
    Vec2 ToLocal(Vec2 world) const { return Turned(world - position, -angle); }
    bool IsFinite() const { return std::isfinite(position.x + position.y + angle); }
    bool operator==(const Pose&) const = default;
};
