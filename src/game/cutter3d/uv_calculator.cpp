/*
 * Gives each triangle flat texture coordinates by dropping the axis that its normal follows most
 * closely. Triangles are handled independently, so neighbours may be projected along different
 * axes.
 */
#include "game/cutter3d/uv_calculator.h"

#include <stdexcept>

std::vector<Vec2> UvCalculator::CalculateUVs(std::span<const Vec3> vertices, float scale, Vec2 offset) {
    if (vertices.size() % 3 != 0) throw std::invalid_argument("CalculateUVs needs three corners a triangle");
    std::vector<Vec2> uvs;
    for (std::size_t first = 0; first < vertices.size(); first += 3) {
        const auto corners = vertices.subspan(first, 3);
        // Left unnormalised, since only the comparison between axes matters.
        const Facing facing = FacingDirection(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
        for (const Vec3& corner : corners) {
            // The corner (2, 3, 4) becomes (4, 3) facing right, (2, 4) facing up and (2, 3) facing
            // forward, before scale and offset.
            const float a = facing == Facing::Right ? corner.z : corner.x;
            const float b = facing == Facing::Up ? corner.z : corner.y;
            uvs.push_back(ScaledUV(a, b, scale) + offset);
        }
    }
    return uvs;
}

UvCalculator::Facing UvCalculator::FacingDirection(Vec3 vector) {
    // Stays the answer for a triangle without area, whose zero normal beats no axis.
    Facing best = Facing::Up;
    float bestDot = 0;
    for (const auto& [axis, facing] : {std::pair{Vec3(1, 0, 0), Facing::Right},
                                       {Vec3(0, 0, 1), Facing::Forward},
                                       {Vec3(0, 1, 0), Facing::Up}}) {
        FacesThisWay(vector, axis, facing, bestDot, best);
        // Opposite directions share a facing: (-3, 2, 0) fails on +x, scores 3 on -x and stays
        // `Right`.
        FacesThisWay(vector, -axis, facing, bestDot, best);
    }
    return best;
}

void UvCalculator::FacesThisWay(Vec3 vector, Vec3 axis, Facing facing, float& bestDot, Facing& bestFacing) {
    const float dot = glm::dot(vector, axis);
    if (dot <= bestDot) return;
    bestDot = dot;
    bestFacing = facing;
}
