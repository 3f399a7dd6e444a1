/*
 * Cuts closed triangle meshes with planes and checks both halves by geometry alone: volume,
 * surface area, closedness and the facing of the cut surface. The helpers walk the triangles of a
 * mesh and add up a quantity. Known shapes are compared with volumes and areas worked out by hand,
 * and random repeated cuts are checked for what must hold after any cut. One cutter serves many
 * cuts, and its halves are read before the next one.
 */
#include "engine/slicing/mesh_cutter.h"

#include <array>
#include <map>

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace {

// Takes indices in threes; at() throws on an index outside the positions, so a damaged mesh fails
// instead of reading stray memory.
template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit) {
    for (const Mesh::Indices& indices : mesh.subMeshes) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            visit(mesh.positions.at(indices[i]), mesh.positions.at(indices[i + 1]),
                  mesh.positions.at(indices[i + 2]));
        }
    }
}

// Adds the signed volumes of the tetrahedra between the origin and each triangle. Outward faces
// count as positive and the inward faces of a cavity subtract: the hollow box gives 64 - 8 = 56.
double Volume(const Mesh& mesh) {
    double volume = 0;
    ForEachTriangle(
        mesh, [&](glm::dvec3 a, glm::dvec3 b, glm::dvec3 c) { volume += glm::dot(a, glm::cross(b, c)) / 6; });
    return volume;
}

/// Every edge is met by one that runs the other way.
bool IsClosed(const Mesh& mesh) {
    // Keyed by exact coordinates, not by index, so vertices may be duplicated but the two sides of
    // a seam must match to the bit.
    std::map<std::array<float, 6>, int> balance;
    ForEachTriangle(mesh, [&](Vec3 a, Vec3 b, Vec3 c) {
        for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, a}}) {
            ++balance[{from.x, from.y, from.z, to.x, to.y, to.z}];
            --balance[{to.x, to.y, to.z, from.x, from.y, from.z}];
        }
    });
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

/// The area of the cut face's triangles that face the wrong way, as they do when they overlap.
float FoldedArea(const HalfMesh& half, Vec3 outwards) {
    float area = 0;
    // The cut face is the last submesh of a half.
    ForEachTriangle({.positions = half.mesh.positions, .subMeshes = {half.mesh.subMeshes.back()}},
                    [&](Vec3 a, Vec3 b, Vec3 c) {
                        area -= std::min(0.0f, glm::dot(glm::cross(b - a, c - a), outwards) / 2);
                    });
    return area;
}

/// A cube of side 4 around an empty cube of side 2.
Mesh HollowBox() {
    Mesh cavity = Meshes::Box(Vec3(2));
    // Reversing the index list turns the winding of each triangle, so the faces point into the
    // cavity.
    std::ranges::reverse(cavity.subMeshes[0]);
    Mesh mesh = Meshes::Box(Vec3(4));
    mesh.Append(cavity);
    return mesh;
}

Mesh Horseshoe() {
    const std::vector<Vec2> outline{{-2, -2}, {2, -2}, {2, 2}, {1, 2}, {1, 0}, {-1, 0}, {-1, 2}, {-2, 2}};
    return Meshes::Extruded(outline, 1);
}

TEST(MeshCutterTest, HalvesHaveTheExpectedVolumeAndArea) {
    struct Case {
        const char* name;
        Mesh mesh;
        Plane plane;
        double positiveVolume;
        float positiveArea;
    };
    // Off centre, the part above y = 0.5 is 2 * 2 * 0.5 = 2 in volume and 8 + 4 * 1 = 12 in area.
    // Through the cavity, half of 56 is 28, and the area is 48 outside, 12 on the cut ring and 12
    // inside, or 72. The default plane runs along the floor of the horseshoe's notch and leaves
    // two arms of volume 2 and area 10 each.
    const Case cases[] = {
        {"off centre", Meshes::Box(Vec3(2)), {{0, 0.5f, 0}}, 2, 12},
        {"along two edges",
         Meshes::Box(Vec3(2)),
         {Vec3(0), Normalized(Vec3(1, 1, 0))},
         4,
         12 + 4 * std::sqrt(2.0f)},
        {"through a cavity", HollowBox(), {}, 28, 72},
        {"through two arms", Horseshoe(), {{0, 1, 0}}, 2, 12},
        {"along a face", Horseshoe(), {}, 4, 20},
    };
    MeshCutter cutter;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_TRUE(cutter.Cut(test.mesh, test.plane));
        EXPECT_NEAR(Volume(cutter.Positive().mesh), test.positiveVolume, 1e-4);
        EXPECT_NEAR(cutter.Positive().SurfaceArea(), test.positiveArea, 1e-3);
        EXPECT_TRUE(IsClosed(cutter.Positive().mesh) && IsClosed(cutter.Negative().mesh));
    }
}

TEST(MeshCutterTest, APlaneThatMissesTouchesOrIsNoPlaneCutsNothing) {
    MeshCutter cutter;
    // The box reaches y = 1, so the first plane misses it and the second just touches its top; the
    // others have no normal or a NaN point.
    for (const Plane& plane :
         {Plane{{0, 3, 0}}, Plane{{0, 1, 0}}, Plane{Vec3(0), Vec3(0)}, Plane{Vec3(NAN)}}) {
        EXPECT_FALSE(cutter.Cut(Meshes::Box(Vec3(2)), plane));
    }
    EXPECT_FALSE(cutter.Cut({}, {}));
}

TEST(MeshCutterTest, PiecesCutAgainAndAgainStayClosedAndKeepTheirVolume) {
    const std::vector<Mesh> shapes{Meshes::Sphere(2, 12), HollowBox(), Horseshoe()};
    RandomSource random(1);
    MeshCutter cutter;
    int cuts = 0;
    for (int round = 0; round < 300; ++round) {
        Mesh mesh = random.Pick(shapes);
        ASSERT_TRUE(IsClosed(mesh));
        for (int depth = 0; depth < 6; ++depth) {
            const Vec3 corner = random.Pick(mesh.positions);
            // At depths 2 and 5 the plane goes exactly through a vertex, the hard case; otherwise
            // its point slides towards the centre of the bounds.
            const Vec3 point =
                depth % 3 == 2 ? corner : Lerp(corner, mesh.GetBounds().Center(), random.Value());
            const Vec2 across = random.InsideUnitCircle();
            const Plane plane{point, Normalized(Vec3(across, random.Range(-1.0f, 1.0f)))};
            if (!cutter.Cut(mesh, plane)) continue;

            SCOPED_TRACE(++cuts);
            const Mesh& positive = cutter.Positive().mesh;
            const Mesh& negative = cutter.Negative().mesh;
            ASSERT_TRUE(IsClosed(positive) && IsClosed(negative));
            ASSERT_NEAR(Volume(positive) + Volume(negative), Volume(mesh), 1e-4);
            // The negative half lies behind the plane, so its cut face must look along the normal.
            ASSERT_LT(FoldedArea(cutter.Negative(), plane.normal), 1e-3f);
            // Going on with the larger half keeps enough material for the later cuts.
            mesh = Volume(positive) > Volume(negative) ? positive : negative;
        }
    }
    // Of 300 * 6 = 1800 attempts most must really cut, or the checks above would prove little.
    EXPECT_GT(cuts, 1500);
}

}  // namespace
