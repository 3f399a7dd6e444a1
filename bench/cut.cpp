// Halving a ring into triangulated pieces: our cutter against a general clipper and a general tessellator.

#include <memory>

#include <GL/glu.h>
#include <benchmark/benchmark.h>
#include <clipper.hpp>

#include "bare_engine.h"
#include "engine/core/failures.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/slicing/polygon_cut.h"
#include "engine/slicing/slicable.h"
#include "figures.h"

namespace {

// It runs through the origin from x = -5 to x = 5, beyond the ring's outer size of 3, so it
// crosses the hole and leaves two halves.
const Vec2 Blade[] = {{-5, -0.7f}, {5, 0.7f}};

Polygon MakeRing() {
    Polygon ring{Polygon::Regular(3, 64).outline, {Polygon::Regular(1, 16).outline}};
    ring.Normalize();
    return ring;
}

/// Returns the number of triangles.
std::size_t CutOurs(const Polygon& ring) {
    std::size_t triangles = 0;
    for (const PolygonCut::Piece& piece : CutPolygon(ring, Blade).pieces) {
        triangles += Triangulate(piece.shape).triangles.size();
    }
    return triangles;
}

/// Whatever can be prepared once is, so that only the libraries' own work is timed.
class LibraryCutter {
public:
    explicit LibraryCutter(const Polygon& polygon) {
        polygon.ForEachRing([&](const Ring& ring) { _subject.push_back(ToPath(ring)); });
        // A clip path has to be closed, so each side of the blade becomes an area with four
        // corners: the first has (-5, -0.7), (5, 0.7), (5, 10.7) and (-5, 9.3). The 10 must stay
        // well above the ring's size, or a half would be cropped.
        for (const Vec2& side : {Vec2(0, 10), Vec2(0, -10)}) {
            _halfPlanes.push_back(ToPath({Blade[0], Blade[1], Blade[1] + side, Blade[0] + side}));
        }
        // A C callback cannot capture anything, so the object arrives as the second argument: it
        // is the pointer that was given to gluTessBeginPolygon.
        void (*onVertex)(void*, void*) = [](void* corner, void* self) {
            static_cast<LibraryCutter*>(self)->_corners.push_back(corner);
        };
        // With an edge-flag callback the tessellator gives plain triangles.
        void (*onEdgeFlag)(GLboolean) = [](GLboolean) {};
        gluTessCallback(_tessellator.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(onVertex));
        gluTessCallback(_tessellator.get(), GLU_TESS_EDGE_FLAG, reinterpret_cast<_GLUfuncptr>(onEdgeFlag));
        // All points lie in the plane z = 0, and naming its normal spares the library from working
        // it out for each polygon.
        gluTessNormal(_tessellator.get(), 0, 0, 1);
    }

    /// Returns the number of triangles.
    std::size_t Cut() {
        // The count is that of one cut, so the corners of the previous call have to go. The vector
        // keeps its capacity, so later cuts need not grow it again.
        _corners.clear();
        for (const ClipperLib::Path& halfPlane : _halfPlanes) {
            ClipperLib::Clipper clipper;
            // Outline and hole go in together, and the default even-odd filling keeps the hole
            // empty whichever way the rings run.
            clipper.AddPaths(_subject, ClipperLib::ptSubject, true);
            clipper.AddPath(halfPlane, ClipperLib::ptClip, true);
            ClipperLib::Paths half;
            clipper.Execute(ClipperLib::ctIntersection, half);
            Tessellate(half);
        }
        // Three corners make a triangle, so 300 entries count as 100. The pointers led into
        // `half`, which is gone by now, so only their number may be used.
        return _corners.size() / 3;
    }

private:
    // Clipper computes in integers, so a coordinate of 5 becomes 500000.
    static constexpr double UnitsToIntegers = 1e5;

    static ClipperLib::Path ToPath(const Ring& ring) {
        ClipperLib::Path path;
        for (const Vec2& point : ring) {
            // Rounding matters here: -0.7f is a little nearer to zero than -0.7, and still becomes
            // -70000, where truncation would give -69999.
            path.emplace_back(std::llround(point.x * UnitsToIntegers),
                              std::llround(point.y * UnitsToIntegers));
        }
        return path;
    }

    // The vertex callback receives the addresses of these points, so `paths` must not change until
    // the polygon has ended.
    void Tessellate(ClipperLib::Paths& paths) {
        gluTessBeginPolygon(_tessellator.get(), this);
        for (ClipperLib::Path& path : paths) {
            gluTessBeginContour(_tessellator.get());
            for (ClipperLib::IntPoint& point : path) {
                GLdouble place[] = {point.X / UnitsToIntegers, point.Y / UnitsToIntegers, 0};
                gluTessVertex(_tessellator.get(), place, &point);
            }
            gluTessEndContour(_tessellator.get());
        }
        gluTessEndPolygon(_tessellator.get());
    }

    ClipperLib::Paths _subject;
    ClipperLib::Paths _halfPlanes;
    std::unique_ptr<GLUtesselator, void (*)(GLUtesselator*)> _tessellator{gluNewTess(), gluDeleteTess};
    std::vector<void*> _corners;
};

void CutRing(benchmark::State& state) {
    const Polygon ring = MakeRing();
    for (auto _ : state) benchmark::DoNotOptimize(CutOurs(ring));
}
BENCHMARK(CutRing)->Unit(benchmark::kMicrosecond);

void CutRingWithLibraries(benchmark::State& state) {
    LibraryCutter libraries(MakeRing());
    for (auto _ : state) benchmark::DoNotOptimize(libraries.Cut());
}
BENCHMARK(CutRingWithLibraries)->Unit(benchmark::kMicrosecond);

/// All that a cut costs in the game: nodes, meshes, fixtures and the frame that follows.
void CutRingInScene(benchmark::State& state) {
    BareEngine engine;
    const auto build = [](Node& holder) {
        Node& ring = holder.AddChild("Ring");
        ring.Add<Body2D>();
        ring.Add<PolygonCollider2D>(MakeRing());
        ring.Add<MeshRenderer>();
        ring.Add<Slicable>();
    };
    for (auto _ : state) {
        // Building the ring and running its first frame stay out of the time, so each round times
        // the cut of a ring that the engine has already taken in.
        state.PauseTiming();
        Node& holder = Instantiate({"Holder", build});
        engine.RunFrame();
        state.ResumeTiming();
        holder.GetInChildren<Slicable>()->Cut(Blade);
        engine.RunFrame();
        // Rings left over from earlier rounds would add to the cost of later frames.
        holder.Destroy();
    }
}
BENCHMARK(CutRingInScene)->Unit(benchmark::kMicrosecond);

}  // namespace

// Gives our processor time divided by that of the libraries, over 10000 cuts each: 0.5 s against 2
// s would give 0.25, and below 1 ours is the faster.
Figures MeasureCut() {
    const Polygon ring = MakeRing();
    LibraryCutter libraries(ring);
    // A half without a hole and with n corners splits into n - 2 triangles whichever way it is
    // done, so a different count means that the halves themselves differ.
    if (CutOurs(ring) != libraries.Cut())
        throw FatalError("The two cutters disagree, so their times do not compare");

    // The two sides take turns, so that a busy machine slows both alike.
    constexpr int Turns = 100;
    constexpr int CutsATurn = 100;
    double ours = 0;
    double theirs = 0;
    for (int turn = 0; turn < Turns; ++turn) {
        ours += CpuSeconds([&] {
            // Nobody reads the count, so without DoNotOptimize the compiler would be free to drop
            // the work.
            for (int i = 0; i < CutsATurn; ++i) benchmark::DoNotOptimize(CutOurs(ring));
        });
        theirs += CpuSeconds([&] {
            for (int i = 0; i < CutsATurn; ++i) benchmark::DoNotOptimize(libraries.Cut());
        });
    }
    return {{"cut_ratio", ours / theirs}};
}
