#include "engine/slicing/polygon_cut.h"

#include <numeric>

#include "engine/slicing/chords.h"

// The inside lies to the left of every edge. So whoever walks along the boundary, and turns into each chord
// on the way, goes once round one piece, or round a hole in one. Chord n has the ends 2n and 2n + 1.

namespace {

constexpr int None = -1;
/// Rounding can make the area of a sliver this far negative, which does not make it a hole.
constexpr double AreaNoise = 1e-5;

struct Circuit {
    Ring ring;
    /// The ends at which it turned into a chord.
    std::vector<int> turns;
    Vec2 away{0};
    double area = 0;
};

class Tracer {
public:
    Tracer(const Polygon& polygon, const std::vector<Chord>& chords)
        : _chords(chords), _following(2 * chords.size()) {
        polygon.ForEachRing([&](const Ring& ring) { _rings.push_back(&ring); });
        for (int ring = 0; ring < std::ssize(_rings); ++ring) OrderEnds(ring);
        std::vector<bool> passed(_following.size());
        for (int end = 0; end < std::ssize(_following); ++end) {
            if (!passed[end]) Trace(end, passed);
        }
        for (Circuit& circuit : _circuits) circuit.area = SignedArea(circuit.ring);
    }

    std::vector<Circuit> Circuits() && { return std::move(_circuits); }

private:
    const BoundaryPoint& Place(int end) const {
        return end % 2 ? _chords[end / 2].exit : _chords[end / 2].entry;
    }

    /// A ring that no chord reaches is a circuit as it stands.
    void OrderEnds(int ring) {
        std::vector<int> ends(_following.size());
        std::iota(ends.begin(), ends.end(), 0);
        std::erase_if(ends, [&](int end) { return Place(end).ring != ring; });
        std::ranges::sort(ends, {}, [&](int end) { return Place(end).along; });
        for (std::size_t i = 0; i < ends.size(); ++i) _following[ends[i]] = ends[(i + 1) % ends.size()];
        if (ends.empty()) _circuits.push_back({*_rings[ring]});
    }

    void Trace(int end, std::vector<bool>& passed) {
        Circuit& circuit = _circuits.emplace_back();
        circuit.ring.reserve(_rings[0]->size());
        for (; !passed[end]; end = _following[end] ^ 1) {
            passed[end] = true;
            WalkBoundary(Place(end), Place(_following[end]), circuit.ring);
            WalkChord(_following[end], circuit);
        }
    }

    void WalkBoundary(const BoundaryPoint& from, const BoundaryPoint& to, Ring& points) const {
        const Ring& ring = *_rings[from.ring];
        const std::size_t last =
            static_cast<std::size_t>(to.along) + (to.along > from.along ? 0 : ring.size());
        for (auto corner = static_cast<std::size_t>(from.along) + 1; corner <= last; ++corner) {
            points.push_back(ring[corner % ring.size()]);
        }
    }

    void WalkChord(int end, Circuit& circuit) const {
        const std::vector<Vec2>& points = _chords[end / 2].points;
        const auto added = circuit.ring.insert(circuit.ring.end(), points.begin(), points.end());
        if (end % 2) std::reverse(added, circuit.ring.end());
        const Vec2 way = circuit.ring.back() - *added;
        circuit.away += Vec2(-way.y, way.x);
        circuit.turns.push_back(end);
    }

    const std::vector<Chord>& _chords;
    std::vector<const Ring*> _rings;
    /// For each end, the next one along its ring.
    std::vector<int> _following;
    std::vector<Circuit> _circuits;
};

/// A chord with the same piece on both sides.
int FindSlit(const std::vector<Circuit>& circuits) {
    for (const Circuit& circuit : circuits) {
        for (const int end : circuit.turns) {
            if (std::ranges::count(circuit.turns, end ^ 1) > 0) return end / 2;
        }
    }
    return None;
}

struct Face {
    Polygon shape;
    Circuit rim;
};

/// Gives each hole to the smallest outline around it.
std::vector<Face> GatherFaces(std::vector<Circuit> circuits) {
    std::ranges::stable_sort(circuits, {}, [](const Circuit& circuit) { return -std::abs(circuit.area); });
    std::vector<Face> faces;
    for (Circuit& circuit : circuits) {
        if (circuit.area > (circuit.turns.empty() ? 0 : -AreaNoise)) {
            faces.push_back({{std::move(circuit.ring)}, std::move(circuit)});
            continue;
        }
        const auto around = std::find_if(faces.rbegin(), faces.rend(), [&](const Face& face) {
            return Encloses(face.shape.outline, circuit.ring[0]);
        });
        if (around == faces.rend()) return {};
        around->shape.holes.push_back(std::move(circuit.ring));
    }
    return faces;
}

/// A chord along a piece that is too thin.
int FindShaving(const std::vector<Face>& faces) {
    for (const Face& face : faces) {
        const bool thin = face.shape.Area() <= ThinnestPiece * face.shape.Perimeter() / 2;
        if (thin) return face.rim.turns.empty() ? 0 : face.rim.turns.back() / 2;
    }
    return None;
}

}  // namespace

PolygonCut CutPolygon(const Polygon& polygon, std::span<const Vec2> path) {
    for (std::vector<Chord> chords = FindChords(polygon, path); !chords.empty();) {
        std::vector<Circuit> circuits = Tracer(polygon, chords).Circuits();
        int useless = FindSlit(circuits);
        std::vector<Face> faces;
        if (useless == None) {
            faces = GatherFaces(std::move(circuits));
            useless = FindShaving(faces);
        }
        if (useless != None) {
            chords.erase(chords.begin() + useless);
            continue;
        }
        if (faces.size() < 2) break;

        PolygonCut cut{.entry = chords.front().points.front(), .exit = chords.back().points.back()};
        for (Face& face : faces) cut.pieces.push_back({std::move(face.shape), Normalized(face.rim.away)});
        return cut;
    }
    return {};
}
