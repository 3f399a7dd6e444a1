#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/slicing/mesh_cutter.h"

namespace Ferrobin {
class IEventManager;
}
class BlenderCutter;
class MeshCollider3D;
class MeshRenderer;
class ScreenSpaceCutter;

/// Cuts 3D objects along the lines of a drag and of the blender. An object keeps its bigger half, and a
/// copy of it takes the smaller.
class MouseSlice : public Component {
public:
    using Objects = std::vector<Ref<Node>>;

    /// Receives the copies.
    Ref<Node> ObjectContainer;
    /// How far each side of a cut is moved away from it.
    float Separation = 0;
    bool SendCutEvent = false;
    // Both optional.
    Ref<ScreenSpaceCutter> Cutter;
    Ref<::BlenderCutter> BlenderCutter;

    /// Of the plane that holds a line and the direction of the view.
    static Vec3 PlaneNormal(Vec3 begin, Vec3 end, Vec3 depth);

    void OnLineDrawn(Vec3 begin, Vec3 end, Vec3 depth, const Objects& objects);
    void OnObjectCut(Vec3 begin, Vec3 end, Vec3 depth);

    /// The plane is in world space.
    void SliceObjects(Vec3 point, Vec3 normal, const Objects& objects);
    /// The plane is in the object's space. An object that it misses goes whole into the list of its side.
    void SliceObject(const Plane& plane, Node& object, Objects& positive, Objects& negative);
    void SeparateMeshes(const Objects& positive, const Objects& negative, Vec3 worldNormal) const;
    /// Without a collider given, it takes the object's own.
    static void ReplaceMesh(Node& object, MeshRenderer& renderer, const HalfMesh& half,
                            Ref<MeshCollider3D> collider = {});

private:
    static constexpr std::size_t CutterCapacity = 256;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    MeshCutter _meshCutter{CutterCapacity};
    Ferrobin::IEventManager* _evMan = nullptr;
};
