/*
 * Collects a graphic's triangles in a UiMesh and hands them to the draw list, plain or smooth as
 * the mesh asks.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/ui_context.h"

void UiMesh::Clear() {
    sprite = {};
    vertices.clear();
    indices.clear();
    smooth = false;
}

void UiMesh::AddVertex(Vec2 position, Color color, Vec2 uv) {
    vertices.push_back({{position, 0}, uv, color});
}

void UiMesh::AddTriangle(int a, int b, int c) {
    for (const int index : {a, b, c}) indices.push_back(static_cast<std::uint32_t>(index));
}

// Indices count on from the vertices already there, so quads can share a mesh: a second one adds
// triangles 4, 5, 6 and 4, 6, 7.
void UiMesh::AddQuad(const Rect& area, Color color, const Rect& uv) {
    const int first = static_cast<int>(vertices.size());
    AddVertex(area.min, color, uv.min);
    AddVertex({area.max.x, area.min.y}, color, {uv.max.x, uv.min.y});
    AddVertex(area.max, color, uv.max);
    AddVertex({area.min.x, area.max.y}, color, {uv.min.x, uv.max.y});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void Graphic::OnPopulateMesh(UiMesh& mesh) const {
    mesh.AddQuad(GetRect().LocalRect(), color);
}

void Graphic::Draw(DrawList& list, const Mat4& transform, Color tint) const {
    // Shared by all calls, which keeps the vectors' capacity, so it must be cleared first. An
    // OnPopulateMesh that drew another graphic through here would lose what it had filled.
    static UiMesh mesh;
    mesh.Clear();
    OnPopulateMesh(mesh);
    if (mesh.indices.empty()) return;
    const Material material{.sprite = std::move(mesh.sprite), .color = tint};
    list.SetTransform(transform);
    if (mesh.smooth) {
        list.AddSmoothTriangles(material, mesh.vertices, mesh.indices);
    } else {
        list.AddTriangles(material, mesh.vertices, mesh.indices);
    }
}

void Graphic::Affect(UiContext& context) {
    context.graphic = this;
}
