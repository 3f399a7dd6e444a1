#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

/// Projects a texture on to triangles, each along the axis that it faces most.
class UvCalculator {
public:
    enum class Facing { Up, Forward, Right };

    /// Three corners a triangle; any other count throws.
    static std::vector<Vec2> CalculateUVs(std::span<const Vec3> vertices, float scale, Vec2 offset);
    /// Ties go to x, then to z.
    static Facing FacingDirection(Vec3 vector);

private:
    static void FacesThisWay(Vec3 vector, Vec3 axis, Facing facing, float& bestDot, Facing& bestFacing);
    static Vec2 ScaledUV(float a, float b, float scale) { return Vec2(a, b) / scale; }
};
