#pragma once

#include "engine/render/mesh.h"

struct Plane {
    Vec3 point{0};
    /// Of unit length; it points to the positive side.
    Vec3 normal{0, 1, 0};

    float DistanceTo(Vec3 place) const { return glm::dot(place - point, normal); }
};

/// What is left of a mesh on one side of a plane, closed by a flat cut face.
struct HalfMesh {
    /// The original's sub-meshes, and then one more: the cut face. It always has normals and texture
    /// coordinates; those of the cut face are left at zero.
    Mesh mesh;
    /// The vertices from here to the end are the cut face's, each used by one triangle corner, in order.
    std::size_t firstCutVertex = 0;

    float SurfaceArea() const;
};

/// Cuts meshes in two. The halves of a closed mesh are closed, whether it is concave, hollow or in several
/// parts, and their volumes add up to its own.
class MeshCutter {
public:
    /// Keeps room for this many vertices in each half.
    explicit MeshCutter(std::size_t vertexCapacity = 0);

    /// The plane is in the mesh's own space. False when it misses or only touches the mesh.
    bool Cut(const Mesh& mesh, const Plane& plane);

    /// The halves of the last cut that succeeded.
    const HalfMesh& Positive() const { return _positive; }
    const HalfMesh& Negative() const { return _negative; }
    /// Of the last mesh handed in.
    Vec3 FirstVertex() const { return _firstVertex; }

private:
    HalfMesh _positive;
    HalfMesh _negative;
    Vec3 _firstVertex{0};
};
