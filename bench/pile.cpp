// What the engine adds to Box2D: a whole frame of a settling pile, against the bare step of the same pile.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "bare_engine.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/slicing/slicable.h"
#include "figures.h"

namespace {

// They start as 25 rows of 12.
constexpr int Hexagons = 300;
constexpr int Columns = 12;
constexpr float Spacing = 0.8f;
// At 60 frames a second this is ten seconds of falling and settling.
constexpr int Frames = 600;
/// No two piles settle alike, so the figure is taken over several.
constexpr int Piles = 6;

const Polygon Hexagon = Polygon::Regular(0.35f, 6);
/// A box that is 10 wide inside.
const Polygon Walls[] = {Polygon::Box({12, 1}, {0, -0.5f}), Polygon::Box({1, 40}, {-5.5f, 20}),
                         Polygon::Box({1, 40}, {5.5f, 20})};

// The same seed gives the same places, so the engine's pile and the bare one start alike.
std::vector<Vec2> StartingPlaces(int seed) {
    RandomSource random(static_cast<std::uint64_t>(seed));
    std::vector<Vec2> places;
    for (int i = 0; i < Hexagons; ++i) {
        // Columns are centred on x = 0 and rows begin at 1: the first cell is (-5.5, 1) and the
        // last (5.5, 25), which the spacing turns into (-4.4, 0.8) and (4.4, 20). That keeps the
        // hexagons between the walls, whose inner faces are at -5 and 5.
        const Vec2 cell(i % Columns - (Columns - 1) / 2.0f, i / Columns + 1);
        // The shift is at most 0.04, so neighbours 0.8 apart come no closer than 0.72, and two
        // hexagons that reach 0.35 from their centres do not overlap.
        places.push_back(cell * Spacing + random.InsideUnitCircle() * 0.04f);
    }
    return places;
}

Node& BuildPile(int seed) {
    const auto build = [seed](Node& pile) {
        for (const Polygon& wall : Walls) pile.AddChild("Wall").Add<PolygonCollider2D>(wall);
        for (const Vec2& place : StartingPlaces(seed)) {
            Node& node = pile.AddChild("Hexagon");
            node.SetPosition(Vec3(place, 0));
            // Box2D skips sleeping bodies, so a settled pile would leave hardly anything to
            // measure.
            node.Add<Body2D>().SetCanSleep(false);
            node.Add<PolygonCollider2D>(Hexagon);
            node.Add<MeshRenderer>();
            node.Add<Slicable>();
        }
    };
    return Instantiate({"Pile", build});
}

class BarePile {
public:
    explicit BarePile(int seed) {
        // The engine's walls have a collider but no body of their own, and a static body takes
        // that part here.
        for (const Polygon& wall : Walls) Add(wall, b2_staticBody, {});
        for (const Vec2& place : StartingPlaces(seed)) Add(Hexagon, b2_dynamicBody, place);
    }

    void Step() {
        _world.Step(BareEngine::FrameSeconds, Physics2D::VelocityIterations, Physics2D::PositionIterations);
    }

private:
    // The polygon has to be convex and within Box2D's limit of corners, which is 8 by default: the
    // boxes have 4 and the hexagons 6.
    void Add(const Polygon& polygon, b2BodyType type, Vec2 place) {
        std::vector<b2Vec2> corners;
        for (const Vec2& corner : polygon.outline) corners.emplace_back(corner.x, corner.y);
        b2PolygonShape shape;
        shape.Set(corners.data(), static_cast<int>(corners.size()));

        b2BodyDef body;
        body.type = type;
        body.position = {place.x, place.y};
        // Damping and friction are read from the engine's defaults, so a change there reaches both
        // piles. With different values they would settle differently, and the ratio would compare
        // two different tasks.
        body.angularDamping = Body2D::Settings().angularDrag;
        body.allowSleep = false;
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1;
        fixture.friction = PhysicsMaterial2D().friction;
        // Box2D copies the definitions and clones the shape, so these locals may end with the
        // call.
        _world.CreateBody(&body)->CreateFixture(&fixture);
    }

    b2World _world{{Physics2D::DefaultGravity.x, Physics2D::DefaultGravity.y}};
};

void PileFrame(benchmark::State& state) {
    BareEngine engine;
    BuildPile(0);
    for (auto _ : state) engine.RunFrame();
}
// A fixed count, the same for both benchmarks, makes them time the same stretch of the fall.
BENCHMARK(PileFrame)->Iterations(Frames)->Unit(benchmark::kMicrosecond);

void PileBareStep(benchmark::State& state) {
    BarePile pile(0);
    for (auto _ : state) pile.Step();
}
BENCHMARK(PileBareStep)->Iterations(Frames)->Unit(benchmark::kMicrosecond);

}  // namespace

Figures MeasurePile() {
    // The two sides take turns, so that a busy machine slows both alike.
    constexpr int FramesATurn = 10;
    double ours = 0;
    double bare = 0;
    for (int seed = 0; seed < Piles; ++seed) {
        // Each seed gets an engine and a world of its own, so that no earlier pile is stepped
        // along with it.
        BareEngine engine;
        BuildPile(seed);
        BarePile barePile(seed);
        for (int frame = 0; frame < Frames; frame += FramesATurn) {
            ours += CpuSeconds([&] {
                for (int i = 0; i < FramesATurn; ++i) engine.RunFrame();
            });
            bare += CpuSeconds([&] {
                for (int i = 0; i < FramesATurn; ++i) barePile.Step();
            });
        }
    }
    // Both sums cover 3600 frames, so 1.5 would mean that a whole frame costs half as much again
    // as the bare step.
    return {{"pile_ratio", ours / bare}};
}
