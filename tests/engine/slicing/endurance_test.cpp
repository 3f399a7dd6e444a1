/*
 * Cuts a changing crowd of physical objects over and over while the simulation runs, checking that
 * each cut keeps the area and that the resting poses are finite and repeatable. One seeded random
 * source picks the shapes, targets and paths, so a seed fixes the whole run. Pieces go back into
 * the crowd and may be cut again.
 */
#include "engine/core/random.h"
#include "support/engine_test.h"
#include "support/shapes.h"

namespace {

using namespace Shapes;

class SlicingEndurance : public EngineTest {
protected:
    /// Cuts objects, and their pieces in turn, while they tumble on a floor. Returns where the last ones lie.
    std::vector<Vec3> CutAtRandom(std::uint64_t seed, int cuts) {
        constexpr std::size_t Crowd = 10;
        constexpr int CutsAFrame = 5;
        const std::vector<Polygon> shapes{
            Polygon::Regular(2, 24), Square(), Cup(), Star(), Frame(), Cheese()};
        _random.Seed(seed);
        AddFloor();
        std::vector<Ref<Node>> objects;
        for (int made = 0; made < cuts && !HasFailure();) {
            if (objects.empty() || _random.Value() < 0.04f) {
                objects.emplace_back(AddObject(_random.Pick(shapes), {_random.Range(-20.0f, 20.0f), 2.5f}));
            }
            const std::optional<Slice> slice = CutSomehow(*_random.Pick(objects));
            // A path that misses isn't counted, so the loop goes on until the wanted number of
            // real cuts is made or a check fails.
            if (!slice) continue;
            std::erase(objects, slice->target);
            // Pieces join at the back, which keeps the oldest objects at the front, where the
            // trimming below takes them.
            objects.insert(objects.end(), slice->pieces.begin(), slice->pieces.end());
            if (++made % CutsAFrame != 0) continue;
            Step();
            for (; objects.size() > Crowd; objects.erase(objects.begin())) objects.front()->Destroy();
        }

        StepSeconds(1);
        std::vector<Vec3> poses;
        // A pose holds x and y, with the angle as its third component.
        for (const Ref<Node>& object : objects) poses.emplace_back(Vec2(object->Position()), object->Angle());
        return poses;
    }

private:
    /// Lines and trails through the object's box, half of them aimed exactly at its corners.
    std::optional<Slice> CutSomehow(Node& object) {
        Slicable& slicable = *object.Get<Slicable>();
        const Rect box = slicable.Shape().Bounds();
        const bool aimed = _random.Value() < 0.5f;
        std::vector<Vec2> path(_random.Value() < 0.7f ? 2 : 4);
        for (Vec2& point : path) {
            const Vec2 anywhere = box.min + box.Size() * Vec2(_random.Value(), _random.Value());
            point = object.TransformPoint(Vec3(aimed ? _random.Pick(slicable.Shape().outline) : anywhere, 0));
        }
        // Both ends are pushed 8 units outwards along their own leg, because a path that ends
        // inside a shape does not part it there.
        path.front() += Normalized(path.front() - path[1]) * 8.0f;
        path.back() += Normalized(path.back() - path[path.size() - 2]) * 8.0f;

        const std::optional<Slice> slice = slicable.Cut(path);
        if (!slice) return {};
        double area = 0;
        for (const Ref<Node>& piece : slice->pieces) area += piece->Get<PolygonCollider2D>()->Area();
        // Compared as a ratio, so small pieces are held to the same relative precision as large
        // ones.
        EXPECT_NEAR(area / slicable.Shape().Area(), 1, 1e-4);
        return slice;
    }

    RandomSource _random;
};

TEST_F(SlicingEndurance, AHundredThousandCutsKeepTheAreaAndTheSimulationSound) {
    // An infinite or NaN component makes the sum non-finite, so one check covers all three.
    for (const Vec3& pose : CutAtRandom(1, 100'000)) EXPECT_TRUE(std::isfinite(pose.x + pose.y + pose.z));
}

TEST_F(SlicingEndurance, TheSameSeedGivesTheSamePoses) {
    // Starts a new engine for each run, so no nodes or physics state carry over; CutAtRandom seeds
    // the random source again.
    const auto runAfresh = [this](std::uint64_t seed) {
        engine.reset();
        engine.emplace(EngineOptions{.dataFolder = dataFolder.Path(), .scripted = true});
        return CutAtRandom(seed, 500);
    };
    const std::vector<Vec3> first = runAfresh(7);
    // Running another seed in between shows that the seed matters and that an earlier run leaves
    // no mark on the next.
    EXPECT_NE(runAfresh(8), first);
    EXPECT_EQ(runAfresh(7), first);
}

}  // namespace
