/*
 * Runs the liquid simulation in vessels made of box colliders and counts where the drops end up.
 * An outlet sprays drops for a while, the engine steps until they settle, and the drops are
 * counted in the vessel's own coordinates. The limit of 500 drops makes the expected counts exact
 * once the jug is full. One test looks at the mesh and colors built from the drops instead.
 */
#include "engine/effects/liquid.h"

#include "engine/core/time.h"
#include "engine/effects/fluid_spawner.h"
#include "engine/effects/liquid_surface.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace {

constexpr int WallLayer = 4;

/// An open box with thin walls; its origin is the middle of its floor.
Node& Vessel(Vec2 position, Vec2 size) {
    constexpr float Wall = 0.14f;
    Node& node = Node::Create("Vessel");
    node.SetLayer(WallLayer);
    node.SetPosition({position, 0});
    // The floor's top is at y = 0, and it reaches out under both walls so that the corners are
    // closed.
    node.Add<BoxCollider2D>(Vec2(size.x + 2 * Wall, Wall), Vec2(0, -Wall / 2));
    for (const float side : {-1.0f, 1.0f}) {
        // The offset as a whole is halved. For a width of 4 the walls are centred at 2.07 either
        // side and begin at 2.0, which leaves the full width free inside.
        node.Add<BoxCollider2D>(Vec2(Wall, size.y), Vec2(side * (size.x + Wall), size.y) / 2.0f);
    }
    return node;
}

class LiquidTest : public EngineTest {
protected:
    LiquidTest() {
        liquid.wallLayers = LayerMask::Only(WallLayer);
        liquid.maxDrops = 500;
        spawner.GetNode().SetPosition({1, 0, 0});
        spawner.GetNode().SetAngle(-90);
    }

    void Spray(float seconds, Color color = Colors::Red) {
        spawner.fillColor = color;
        spawner.StartSpawning(1);
        StepSeconds(seconds);
        spawner.StopSpawning();
    }

    // Positions are brought into the vessel's own space first, so the same area works after the
    // vessel has been moved or turned.
    int CountIn(const Node& vessel, const Rect& area) const {
        return static_cast<int>(std::ranges::count_if(liquid.Drops(), [&](const Drop& drop) {
            return area.Contains(vessel.InverseTransformPoint({drop.position, 0}));
        }));
    }

    const Rect inJug{{-2, 0}, {2, 4}};
    Node& jug = Vessel({0, 0}, {4, 4});
    Liquid& liquid = Node::Create("Liquid").Add<Liquid>();
    FluidSpawner& spawner = Node::Create("Outlet").Add<FluidSpawner>();
};

TEST_F(LiquidTest, SprayedAtTheFloorItFillsTheJugToItsLimitLevelsAndSleeps) {
    Spray(3);
    StepSeconds(10);
    EXPECT_EQ(CountIn(jug, inJug), 500);
    // Half the drops must lie in the left half although the outlet is at x = 1, so the liquid has
    // levelled out.
    EXPECT_NEAR(CountIn(jug, {{-2, 0}, {0, 4}}), 250, 10);
    EXPECT_NEAR(
        std::ranges::max(liquid.Drops(), {}, [](const Drop& drop) { return drop.position.y; }).position.y,
        1.75f, 0.2f);
    EXPECT_TRUE(liquid.IsAsleep());
}

TEST_F(LiquidTest, ACarriedJugKeepsItsJuiceAndATiltedOnePoursIt) {
    Node& basin = Vessel({3, -7}, {14, 5});
    Spray(3);
    StepSeconds(10);
    Time::SetScale(2);
    // Time runs at double speed and gravity is doubled as well, so the jug is carried under harder
    // conditions than those it was filled in.
    Physics2D::SetGravity(Physics2D::DefaultGravity * 2.0f);

    for (int frame = 0; frame < 30; ++frame) {
        // Over 30 frames this carries the jug 0.9 to the side and 4.5 up, above the basin.
        jug.SetPosition(jug.Position() + Vec3(0.03f, 0.15f, 0));
        Step();
    }
    EXPECT_EQ(CountIn(jug, inJug), 500);

    for (int frame = 0; frame < 130; ++frame) {
        // Turns one degree a frame to -129, well past the horizontal, so that nothing can stay
        // behind in the jug.
        jug.SetAngle(static_cast<float>(-frame));
        Step();
    }
    StepSeconds(3);
    EXPECT_EQ(CountIn(basin, {{-7, 0}, {7, 5}}), 500);
}

TEST_F(LiquidTest, ItIgnoresOtherLayersAndWhatFallsAwayIsGone) {
    // The jug remains on WallLayer, so the drops now pass through it.
    liquid.wallLayers = LayerMask::Only(WallLayer + 1);
    Spray(0.5f);
    // One drop leaves after each delay. The tolerance of 1 allows for the first and last frame.
    EXPECT_NEAR(static_cast<float>(liquid.Drops().size()), 0.5f / spawner.delayBetweenParticles, 1);
    StepSeconds(8);
    EXPECT_TRUE(liquid.Drops().empty());
}

TEST_F(LiquidTest, APoolIsDrawnAsOneOpaqueBodyOfBlendedColor) {
    Spray(1, {1, 0, 0});
    Spray(1, {0, 0, 1});
    StepSeconds(6);

    const LiquidSurface surface(liquid.Drops(), {Vec2(-10), Vec2(10)}, 0.015f);
    int inner = 0;
    for (const Vertex& vertex : surface.Vertices()) {
        // Looks at vertices well within the pool, since those near its edge may fade out.
        if (!Rect{{-1.8f, 0.2f}, {1.8f, 1.4f}}.Contains(vertex.position)) continue;
        ++inner;
        ASSERT_NEAR(vertex.color.a, 1, 1e-3f);
        // Red was sprayed first and blue after it. Finding both in a vertex shows that the colors
        // have mixed.
        ASSERT_GT(std::min(vertex.color.r, vertex.color.b), 0.1f);
    }
    // Without this the loop could skip every vertex and still pass.
    EXPECT_GT(inner, 100);
}

}  // namespace
