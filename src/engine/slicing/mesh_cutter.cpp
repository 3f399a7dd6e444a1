/*
 * Splits a mesh along a plane into two halves and covers the opening in each. `Cut` measures the
 * vertices once and gives one builder the distances and the other their negatives, so both run the
 * same code for a positive side. Clipping the negative half reports the edges along the plane to a
 * `CutFace`, whose triangles then cover both halves. Surfaces must be added before cut faces,
 * because `AddSurface` clears the half and `AddCutFace` notes where its own vertices begin.
 */
#include "engine/slicing/mesh_cutter.h"

#include <array>
#include <map>

#include "engine/slicing/cut_face.h"

namespace {

/// A vertex this near to the plane lies on it.
constexpr float PlaneThickness = 1e-4f;

using Triangle = std::array<std::uint32_t, 3>;

/// Gathers what lies on the positive side of a plane.
class HalfBuilder {
public:
    /// `distances` are those of the source's vertices from the plane.
    HalfBuilder(const Mesh& source, const Plane& plane, std::vector<float> distances, HalfMesh& half)
        : _source(source), _normal(plane.normal), _distances(std::move(distances)), _half(half) {}

    /// Tells `face` of the edges that end up on the plane.
    void AddSurface(CutFace* face) {
        Mesh& mesh = _half.mesh;
        // Clearing the lists, rather than replacing them, keeps their reserved memory for the next
        // cut.
        mesh.positions.clear();
        mesh.normals.clear();
        mesh.uvs.clear();
        mesh.colors.clear();
        mesh.subMeshes.clear();
        for (const Mesh::Indices& indices : _source.subMeshes) {
            // Added even if no triangle survives, so that sub-mesh numbers match the source's and
            // the cut face comes last.
            mesh.subMeshes.emplace_back();
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                AddClipped({indices[i], indices[i + 1], indices[i + 2]}, face);
            }
        }
    }

    /// Three corners a triangle.
    void AddCutFace(std::span<const Vec3> corners) {
        Mesh& mesh = _half.mesh;
        // Vertices from here on belong to the cut face. They are not shared with the surface,
        // since their normal points straight out of this half.
        _half.firstCutVertex = mesh.positions.size();
        mesh.subMeshes.emplace_back();
        for (const Vec3& corner : corners)
            mesh.subMeshes.back().push_back(Append(corner, -_normal, Vec2(0), {}));
    }

private:
    struct Corner {
        std::uint32_t index;
        bool onPlane;
    };

    bool Keeps(const Triangle& triangle) const {
        const auto [lowest, highest] =
            std::minmax({_distances[triangle[0]], _distances[triangle[1]], _distances[triangle[2]]});
        // A triangle that only touches the plane from the negative side has a highest distance of
        // 0 and is dropped.
        if (lowest != 0 || highest != 0) return highest > 0;
        // A triangle in the plane goes with the solid behind it; one without area has no side of its own.
        const std::vector<Vec3>& at = _source.positions;
        const Vec3 outside = glm::cross(at[triangle[1]] - at[triangle[0]], at[triangle[2]] - at[triangle[0]]);
        const float facing = glm::dot(outside, _normal);
        // The two halves have opposite normals, and just one of those compares greater than zero,
        // so one half alone takes a triangle without area. For (0, 1, 0) and (0, -1, 0) it is the
        // first.
        return facing != 0 ? facing < 0 : std::tie(_normal.x, _normal.y, _normal.z) > std::tuple(0, 0, 0);
    }

    void AddClipped(const Triangle& triangle, CutFace* face) {
        if (!Keeps(triangle)) return;
        std::array<Corner, 4> corners{};
        std::size_t count = 0;
        // Walks round the triangle, keeping corners on or above the plane and adding one where a
        // side crosses it. Distances 1, 1, -1 give two corners and two crossings, the most there
        // can be; 1, 0, -1 give two corners and one crossing, because a side that ends on the
        // plane does not cross it.
        for (std::size_t i = 0; i < 3; ++i) {
            const std::uint32_t a = triangle[i];
            const std::uint32_t b = triangle[(i + 1) % 3];
            if (_distances[a] >= 0) corners[count++] = {VertexBetween(a, a), _distances[a] == 0};
            if (_distances[a] * _distances[b] < 0) corners[count++] = {VertexBetween(a, b), true};
        }

        Mesh& mesh = _half.mesh;
        for (std::size_t i = 0; i < count; ++i) {
            const Corner& from = corners[i];
            const Corner& to = corners[(i + 1) % count];
            // Passed on backwards, because the cut face borders this triangle from the other side
            // of the edge. Triangles lying in the plane report their sides too, which cancel
            // against their neighbours', so the area they cover is not filled again.
            if (face && from.onPlane && to.onPlane)
                face->AddEdge(mesh.positions[to.index], mesh.positions[from.index]);
            // Fans out from the first corner: four corners give the triangles 0, 1, 2 and 0, 2, 3.
            if (i > 0 && i + 1 < count) {
                mesh.subMeshes.back().insert(mesh.subMeshes.back().end(),
                                             {corners[0].index, from.index, to.index});
            }
        }
    }

    /// The half's copy of a vertex, given twice, or the vertex where the plane crosses an edge.
    std::uint32_t VertexBetween(std::uint32_t a, std::uint32_t b) {
        // Always measured from the same end, so that every triangle of both halves gets the very same point.
        if (IsBefore(_source.positions[b], _source.positions[a])) std::swap(a, b);
        // Triangles that share a vertex or a cut edge in the source share the new vertex as well.
        const auto [known, isNew] = _made.try_emplace({a, b});
        if (!isNew) return known->second;

        // Distances 1 and -3 give 0.25, and so do the other half's -1 and 3.
        const float t = a == b ? 0 : _distances[a] / (_distances[a] - _distances[b]);
        const auto blend = [&](const auto& list, auto otherwise) {
            return list.empty() ? otherwise : Lerp(list[a], list[b], t);
        };
        return known->second =
                   Append(blend(_source.positions, Vec3(0)), Normalized(blend(_source.normals, Vec3(0))),
                          blend(_source.uvs, Vec2(0)), blend(_source.colors, Color()));
    }

    std::uint32_t Append(Vec3 position, Vec3 normal, Vec2 uv, Color color) {
        Mesh& mesh = _half.mesh;
        mesh.positions.push_back(position);
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uv);
        // Without source colours the list stays empty; otherwise it is as long as the positions,
        // cut face included.
        if (!_source.colors.empty()) mesh.colors.push_back(color);
        return static_cast<std::uint32_t>(mesh.positions.size() - 1);
    }

    const Mesh& _source;
    Vec3 _normal;
    std::vector<float> _distances;
    HalfMesh& _half;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> _made;
};

}  // namespace

float HalfMesh::SurfaceArea() const {
    float area = 0;
    for (const Mesh::Indices& indices : mesh.subMeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 a = mesh.positions[indices[i]];
            // Half the length of the cross product is the triangle's area. The cut face is one of
            // the sub-meshes, so it counts too.
            area += glm::length(
                        glm::cross(mesh.positions[indices[i + 1]] - a, mesh.positions[indices[i + 2]] - a)) /
                    2;
        }
    }
    return area;
}

MeshCutter::MeshCutter(std::size_t vertexCapacity) {
    for (Mesh* mesh : {&_positive.mesh, &_negative.mesh}) {
        mesh->positions.reserve(vertexCapacity);
        mesh->normals.reserve(vertexCapacity);
        mesh->uvs.reserve(vertexCapacity);
    }
}

bool MeshCutter::Cut(const Mesh& mesh, const Plane& plane) {
    if (mesh.positions.empty()) return false;
    _firstVertex = mesh.positions.front();

    std::vector<float> above;
    std::vector<float> below;
    for (const Vec3& position : mesh.positions) {
        const float distance = plane.DistanceTo(position);
        // Like the other early exits, this leaves the halves of the previous cut untouched.
        if (!std::isfinite(distance)) return false;
        // Snapping to exactly 0 lets the builders test for the plane with plain comparisons:
        // 0.00005 becomes 0, while 0.0002 stays.
        above.push_back(std::abs(distance) < PlaneThickness ? 0 : distance);
        below.push_back(-above.back());
    }
    // A cut needs vertices strictly on both sides; a plane that only touches the mesh makes none.
    if (std::ranges::max(above) <= 0 || std::ranges::max(below) <= 0) return false;

    HalfBuilder positive(mesh, plane, std::move(above), _positive);
    HalfBuilder negative(mesh, {plane.point, -plane.normal}, std::move(below), _negative);
    CutFace face(plane.normal);
    positive.AddSurface(nullptr);
    negative.AddSurface(&face);

    std::vector<Vec3> corners = face.Fill();
    negative.AddCutFace(corners);
    // Reversing the whole list also turns each triangle round, so that it faces out of the
    // positive half: a, b, c, d, e, f becomes f, e, d and c, b, a.
    std::ranges::reverse(corners);
    positive.AddCutFace(corners);
    return true;
}
