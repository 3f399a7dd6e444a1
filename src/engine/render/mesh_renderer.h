#pragma once

#include <memory>
#include <vector>

#include "engine/render/renderer.h"

/// Draws a mesh with smooth edges. Copies share the mesh until one of them is given another.
class MeshRenderer : public Renderer {
public:
    MeshRenderer();
    explicit MeshRenderer(Mesh mesh, Material surface = {});

    /// For sub-meshes 1, 2 and so on. One that has none here is drawn with `material`.
    std::vector<Material> extraMaterials;

    /// The reference lasts until the next `SetMesh`.
    const Mesh& GetMesh() const;
    /// Throws when an index or the length of a list does not fit the positions.
    void SetMesh(Mesh mesh);

    void Draw(DrawList& list, const Camera& camera) const override;
    Bounds LocalBounds() const override;

private:
    struct Shape;

    std::shared_ptr<Shape> _shape;
};
