/*
 * Cuts an object by replacing its node with pieces, and builds the mesh that shows its shape.
 * `Cut` takes the path into local space and works out the polygons first, then asks the `OnSlice`
 * handlers, and only then touches the scene. `OnCreate` maps the picture over the shape.
 */
#include "engine/slicing/slicable.h"

#include "engine/core/failures.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/slicing/pieces.h"

namespace {

Mesh MeshOf(const Triangulation& shape, const Rect& picture) {
    Mesh mesh;
    for (const Vec2& point : shape.points) {
        mesh.positions.emplace_back(point, 0);
        // For a picture from (0, 0) to (4, 2), the point (1, 1) gets the coordinates (0.25, 0.5).
        mesh.uvs.push_back((point - picture.min) / picture.Size());
    }
    Mesh::Indices& indices = mesh.subMeshes.emplace_back();
    // Clockwise, to face the viewer.
    for (const auto& triangle : shape.triangles)
        indices.insert(indices.end(), triangle.rbegin(), triangle.rend());
    return mesh;
}

}  // namespace

const Polygon& Slicable::Shape() const {
    return GetNode().Get<PolygonCollider2D>()->Shape();
}

std::optional<Slice> Slicable::Cut(std::span<const Vec2> path, Ref<Node> slicer, float push) {
    const auto isCuttable = [this] { return cuttable && IsLive() && !IsDoomed(); };
    if (!isCuttable()) return {};
    Node& node = GetNode();
    std::vector<Vec2> localPath;
    for (const Vec2& point : path) localPath.push_back(ToLocal(point));
    const PolygonCut cut = CutPolygon(Shape(), localPath);
    if (cut.pieces.empty()) return {};

    Slice slice{slicer, node, node.TransformPoint(Vec3(cut.entry, 0)),
                node.TransformPoint(Vec3(cut.exit, 0))};
    bool allowed = true;
    Guarded(this, [&] { allowed = SliceEvents::OnSlice().Allows(slice); });
    // Asked again because a handler may itself have destroyed this object or made it uncuttable.
    if (!allowed || !isCuttable()) return {};

    // Must come before `Destroy`, since it copies the node and reads its body, children and
    // hinges.
    slice.pieces = MakePieces(node, cut, push);
    node.Destroy();
    node.SetActive(false);
    Guarded(this, [&] { onSliced(slice); });
    return slice;
}

Vec2 Slicable::ToLocal(Vec2 world) const {
    return GetNode().InverseTransformPoint(Vec3(world, GetNode().Position().z));
}

void Slicable::OnCreate() {
    // Pieces bring along the picture of the whole, shifted to their origin. Fitting it to their
    // own bounds instead would squeeze the full picture into each piece.
    if (picture.IsEmpty()) picture = Shape().Bounds();
    if (const Ref<MeshRenderer> renderer = GetNode().Get<MeshRenderer>()) {
        renderer->SetMesh(MeshOf(GetNode().Get<PolygonCollider2D>()->Triangles(), picture));
    }
}
