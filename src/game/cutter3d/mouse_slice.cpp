/*
 * Splits meshes by a plane and gives each half a node of its own. A drag brings its own list of
 * objects, while the blender's line is tried on everything that carries `Cuttable3DData`; both
 * become a point and a normal for `SliceObjects`. That moves the plane into each object's space,
 * lets `SliceObject` cut it and sort the results by side, and finally pushes the two sides apart.
 * One `_meshCutter` serves all objects, so both halves go into their nodes before the next object
 * is cut.
 */
#include "game/cutter3d/mouse_slice.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "framework/events/event_manager.h"
#include "framework/events/service_locator.h"
#include "game/cutter3d/blender_cutter.h"
#include "game/cutter3d/cuttable_3d_data.h"
#include "game/cutter3d/screen_space_cutter.h"
#include "game/cutter3d/uv_calculator.h"
#include "game/level/game_events.h"
#include "game/level/game_play_handler.h"

namespace {

/// The inside picture spans this many units, centred on the object's origin.
constexpr float InsideScale = 4;
// Puts the origin in the middle of the picture: at a scale of 4, -2 maps to 0 and 2 maps to 1.
const Vec2 InsideOffset{0.5f};

/// The half as two sub-meshes, outside and inside. With `wasCut`, the faces of earlier cuts stay inside.
Mesh WithInside(const HalfMesh& half, bool wasCut) {
    Mesh mesh = half.mesh;
    // The corners of the new cut face stand at the end of the mesh, so their texture coordinates
    // are the last ones too. They come in threes, or `CalculateUVs` throws.
    const auto cutFace = std::span(mesh.positions).subspan(half.firstCutVertex);
    std::ranges::copy(UvCalculator::CalculateUVs(cutFace, InsideScale, InsideOffset),
                      mesh.uvs.end() - std::ssize(cutFace));

    mesh.subMeshes.assign(2, {});
    const std::vector<Mesh::Indices>& parts = half.mesh.subMeshes;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The last part is the new cut face. For a mesh cut before, the parts are outside, old
        // inside and new face, so 1 and 2 go inside; for an uncut one, every part but the last is
        // outside.
        const bool inside = i + 1 == parts.size() || (wasCut && i == 1);
        Mesh::Indices& target = mesh.subMeshes[inside ? 1 : 0];
        target.insert(target.end(), parts[i].begin(), parts[i].end());
    }
    mesh.RecalculateNormals();
    return mesh;
}

}  // namespace

void MouseSlice::OnCreate() {
    TryGetService(_evMan);
}

void MouseSlice::OnEnable() {
    if (Cutter) Cutter->OnLineDrawn.Add({this, &MouseSlice::OnLineDrawn});
    if (BlenderCutter) BlenderCutter->OnObjectCut.Add({this, &MouseSlice::OnObjectCut});
}

void MouseSlice::OnDisable() {
    if (Cutter) Cutter->OnLineDrawn.Remove({this, &MouseSlice::OnLineDrawn});
    if (BlenderCutter) BlenderCutter->OnObjectCut.Remove({this, &MouseSlice::OnObjectCut});
}

Vec3 MouseSlice::PlaneNormal(Vec3 begin, Vec3 end, Vec3 depth) {
    const Vec3 tangent = Normalized(end - begin);
    // A tap has no direction, so it cuts along x. For a view along +z and a line along +x the
    // normal is +y; drawing the line backwards turns it round and swaps the sides.
    return glm::cross(depth, tangent == Vec3(0) ? Vec3(1, 0, 0) : tangent);
}

void MouseSlice::OnLineDrawn(Vec3 begin, Vec3 end, Vec3 depth, const Objects& objects) {
    SliceObjects(begin, PlaneNormal(begin, end, depth), objects);
    if (!SendCutEvent) return;
    // One event for each object of the list, even if the plane missed it.
    for (const Ref<Node>& object : objects) {
        const Ref<Cuttable3DData> data = object->Get<Cuttable3DData>();
        // Set before the event goes out, and emptied for an object without data, so that the
        // colours of the previous one do not linger.
        GamePlayHandler::splashParticleGradientOfObjectBeingCut =
            data ? std::optional(data->ColorGradient) : std::nullopt;
        _evMan->Send(CutEvent{.CutCount = 0, .ObjectSliceCount = 0});
    }
}

void MouseSlice::OnObjectCut(Vec3 begin, Vec3 end, Vec3 depth) {
    Objects objects;
    // Collected before any cut, so the copies made below are not cut again by the same line.
    for (const Ref<Cuttable3DData>& data : FindAll<Cuttable3DData>()) objects.emplace_back(data->GetNode());
    SliceObjects(begin, PlaneNormal(begin, end, depth), objects);
}

void MouseSlice::SliceObjects(Vec3 point, Vec3 normal, const Objects& objects) {
    Objects positive;
    Objects negative;
    for (const Ref<Node>& object : objects) {
        // A vector on the left multiplies by the transpose.
        const Vec3 localNormal = Normalized(Vec3(Vec4(normal, 0) * object->LocalToWorld()));
        // The point takes the inverse, but the normal takes the transpose, which keeps it square
        // to the plane even when the object is scaled unevenly.
        SliceObject({object->InverseTransformPoint(point), localNormal}, *object, positive, negative);
    }
    SeparateMeshes(positive, negative, normal);
}

void MouseSlice::SliceObject(const Plane& plane, Node& object, Objects& positive, Objects& negative) {
    const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
    if (!renderer) return;
    // Nothing was split, so one vertex is enough to tell the side of the whole object.
    if (!_meshCutter.Cut(renderer->GetMesh(), plane)) {
        (plane.DistanceTo(_meshCutter.FirstVertex()) >= 0 ? positive : negative).emplace_back(object);
        return;
    }

    // Size is judged by surface, not volume. Equal halves leave the negative one with the original
    // node.
    const bool positiveIsBigger = _meshCutter.Positive().SurfaceArea() > _meshCutter.Negative().SurfaceArea();
    const HalfMesh& biggerMesh = positiveIsBigger ? _meshCutter.Positive() : _meshCutter.Negative();
    const HalfMesh& smallerMesh = positiveIsBigger ? _meshCutter.Negative() : _meshCutter.Positive();

    // Copied before either mesh is replaced: `ReplaceMesh` tells from the materials whether an
    // object was cut before, and the copy must still carry the old ones.
    Node& copy = object.Copy(ObjectContainer);
    copy.SetPosition(object.Position());
    copy.SetRotation(object.Rotation());
    ReplaceMesh(object, *renderer, biggerMesh);
    ReplaceMesh(copy, *copy.Get<MeshRenderer>(), smallerMesh);

    (positiveIsBigger ? positive : negative).emplace_back(object);
    (positiveIsBigger ? negative : positive).emplace_back(copy);
}

void MouseSlice::SeparateMeshes(const Objects& positive, const Objects& negative, Vec3 worldNormal) const {
    // Objects that were missed move as well. With a unit normal and a `Separation` of 0.1, the
    // halves end up 0.2 apart.
    for (const Ref<Node>& half : positive) half->SetPosition(half->Position() + worldNormal * Separation);
    for (const Ref<Node>& half : negative) half->SetPosition(half->Position() - worldNormal * Separation);
}

void MouseSlice::ReplaceMesh(Node& object, MeshRenderer& renderer, const HalfMesh& half,
                             Ref<MeshCollider3D> collider) {
    const Ref<Cuttable3DData> data = object.Get<Cuttable3DData>();
    const std::vector inside{data && data->InsideMaterial ? *data->InsideMaterial : renderer.material};
    // Having the inside material already is the sign of an earlier cut, so the comparison has to
    // come before the assignment below.
    renderer.SetMesh(WithInside(half, renderer.extraMaterials == inside));
    renderer.extraMaterials = inside;

    if (!collider) collider = object.Get<MeshCollider3D>();
    // A disabled collider keeps its former mesh.
    if (collider && collider->IsEnabled()) collider->SetMesh(renderer.GetMesh());
}
