/*
 * Cuts polygons along paths of points and checks the resulting pieces, first against a table of
 * known areas and then with random scribbles. Each piece is triangulated and merged into convex
 * parts, whose total area must match the piece, so a faulty outline shows up as a wrong sum. An
 * empty list of pieces stands for a path that parts nothing.
 */
#include "engine/slicing/polygon_cut.h"

#include <limits>

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "support/shapes.h"

namespace {

using namespace Shapes;

constexpr float Infinity = std::numeric_limits<float>::infinity();

std::vector<double> SortedAreas(const PolygonCut& cut) {
    std::vector<double> areas;
    for (const PolygonCut::Piece& piece : cut.pieces) areas.push_back(piece.shape.Area());
    // Sorted so that the tests don't depend on the order in which the pieces come.
    std::ranges::sort(areas);
    return areas;
}

/// Triangles or parts that overlap, or a ring that crosses itself, show as a difference in area.
void ExpectCoveredByConvexParts(const Polygon& shape) {
    double area = 0;
    // No part may have more than 8 corners, and each must turn the same way throughout; the small
    // negative bound lets nearly straight corners pass.
    for (const Ring& part : ConvexParts(Triangulate(shape), 8)) {
        ASSERT_LE(part.size(), 8u);
        for (std::size_t i = 0; i < part.size(); ++i) {
            ASSERT_GT(Turn(part[i], part[(i + 1) % part.size()], part[(i + 2) % part.size()]), -1e-4);
        }
        area += std::abs(SignedArea(part));
    }
    ASSERT_NEAR(area, shape.Area(), 1e-5);
}

TEST(PolygonCut, PartsAShapeWhereThePathRunsFromEdgeToEdge) {
    // The square has area 16, so a cut at y = 1 leaves 4 * 1 and 4 * 3. The frame has 16 - 4 = 12,
    // and a bite of 0.5 by 0.5 out of its rim leaves 0.25 and 11.75. A sliver is not cut off: at y
    // = 1.99 it would be 4 * 0.01 = 0.04. For the cup, the cut at y = 1 takes 1 from one arm,
    // while the shaving on the other is left on, giving 1 and 9.
    const struct {
        const char* name;
        Polygon shape;
        std::vector<Vec2> path;
        std::vector<double> areas;
    } cases[] = {
        {"across", Square(), {{-3, 1}, {3, 1}}, {4, 12}},
        {"through two corners", Square(), {{-3, -3}, {3, 3}}, {8, 8}},
        {"both arms", Cup(), {{-3, 0}, {3, 0}}, {2, 2, 6}},
        {"one arm, ending in the other", Cup(), {{-3, 0}, {1.5f, 0}}, {2, 8}},
        {"through the hole", Frame(), {{0, -3}, {0, 3}}, {6, 6}},
        {"past the hole", Frame(), {{-3, 1.5f}, {3, 1.5f}}, {2, 10}},
        {"along the hole's edge", Frame(), {{-3, 1}, {3, 1}}, {4, 8}},
        {"a bent trail", Square(), {{0, 3}, {0, 0}, {3, 0}}, {4, 12}},
        {"in and out by one edge", Square(), {{-1, 3}, {-1, 0}, {1, 0}, {1, 3}}, {4, 12}},
        {"a bite out of the hole's rim",
         Frame(),
         {{0, 0}, {0, 1.5f}, {0.5f, 1.5f}, {0.5f, 0}},
         {0.25, 11.75}},
        {"a loop inside", Square(), {{-3, 0}, {1, 0}, {1, 1}, {0, 1}, {0, -3}}, {4, 12}},
        {"running back over itself", Square(), {{-3, 0}, {1, 0}, {-1, 0}, {3, 0}}, {8, 8}},
        {"a second pass across the first", Square(), {{-3, 0}, {3, 0}, {3, 3}, {0, 3}, {0, -3}}, {8, 8}},
        {"a cut and a shaving", Cup(), {{-3, 1}, {0, 1}, {0, 1.995f}, {3, 1.995f}}, {1, 9}},

        {"a miss", Square(), {{-3, 3}, {3, 3}}, {}},
        {"ending inside", Square(), {{-3, 0}, {1, 0}}, {}},
        {"ending in the hole", Frame(), {{-3, 0}, {0, 0}}, {}},
        {"along an edge", Square(), {{-3, 2}, {3, 2}}, {}},
        {"touching a corner", Square(), {{0, 4}, {4, 0}}, {}},
        {"a shaving", Square(), {{-3, 1.99f}, {3, 1.99f}}, {}},
        {"there and back", Square(), {{-3, 0}, {0, 0}, {-3, 0}}, {}},
        {"zero length", Square(), {{0, 0}, {0, 0}}, {}},
        {"no points", Square(), {}, {}},
        {"no shape", {}, {{-3, 0}, {3, 0}}, {}},
        {"infinite", Square(), {{-Infinity, 0}, {3, 0}}, {}},
        {"not a number", Square(), {{-3, 0}, {3, std::nanf("")}}, {}},
    };
    for (const auto& [name, shape, path, areas] : cases) {
        SCOPED_TRACE(name);
        const PolygonCut cut = CutPolygon(shape, path);
        // Pointwise also compares the lengths, so a missing or extra piece fails even when the
        // other areas agree.
        EXPECT_THAT(SortedAreas(cut), testing::Pointwise(testing::DoubleNear(0.01), areas));
        for (const PolygonCut::Piece& piece : cut.pieces) ExpectCoveredByConvexParts(piece.shape);
    }
}

// Points on a coarse grid make paths meet corners, edges and themselves exactly, again and again.
TEST(PolygonCut, AnyScribbleGivesSoundPiecesOrNone) {
    const std::vector<Polygon> shapes{Square(), Cup(), Frame(), Cheese(), Star()};
    RandomSource random(5);
    int cuts = 0;
    for (int round = 0; round < 4000; ++round) {
        Polygon shape = random.Pick(shapes);
        for (int depth = 0; depth < 4; ++depth) {
            std::vector<Vec2> path(static_cast<std::size_t>(random.Range(2, 9)));
            for (Vec2& point : path) {
                // Odd rounds use whole-number points from the grid, even rounds points anywhere
                // within 4 units of the origin.
                point = round % 2 ? Vec2(random.Range(-3, 4), random.Range(-3, 4))
                                  : random.InsideUnitCircle() * 4.0f;
            }
            const PolygonCut cut = CutPolygon(shape, path);
            if (cut.pieces.empty()) continue;
            ++cuts;
            double area = 0;
            for (const PolygonCut::Piece& piece : cut.pieces) {
                // An ASSERT in the helper leaves just the helper; this wrapper makes it end the
                // test as well.
                ASSERT_NO_FATAL_FAILURE(ExpectCoveredByConvexParts(piece.shape)) << "round " << round;
                area += piece.shape.Area();
            }
            ASSERT_NEAR(area / shape.Area(), 1, 1e-4) << "round " << round;
            // Carries on with one of the pieces, so later paths meet edges made by earlier cuts.
            shape = random.Pick(cut.pieces).shape;
        }
    }
    // At least a quarter of the 4000 * 4 = 16000 scribbles must part something, so the test can't
    // pass by cutting nothing.
    EXPECT_GT(cuts, 4000);
}

}  // namespace
