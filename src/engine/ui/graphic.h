#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/ui_component.h"

/// The triangles of a graphic, in its node's own space.
struct UiMesh {
    /// Empty for plain colour.
    Sprite sprite;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Feathers the outline: for edges that are neither upright nor hidden in a sprite's transparency.
    bool smooth = false;

    void Clear();
    void AddVertex(Vec2 position, Color color, Vec2 uv = Vec2(0));
    void AddTriangle(int a, int b, int c);
    void AddQuad(const Rect& area, Color color, const Rect& uv = {{0, 0}, {1, 1}});
};

/// Something that a canvas draws and that the pointer can hit; one a node. Left as it is, a plain rectangle.
class Graphic : public UiComponent {
public:
    Color color;
    /// Stops the pointer anywhere in its rectangle, however transparent its colour.
    bool hitTarget = true;

    /// Fills an empty mesh. It is called whenever the graphic is drawn, so nothing needs marking as changed.
    virtual void OnPopulateMesh(UiMesh& mesh) const;
    /// False lets the pointer through this graphic, and those below its node, at that point.
    virtual bool IsRaycastLocationValid(Vec2 /*screenPoint*/) const { return true; }

    /// What it asks of layout groups and fitters; by default the size it has.
    virtual float PreferredSize(int axis) const { return GetRect().Size()[axis]; }
    /// Adds it to the list, placed by `transform` and multiplied by the colour that it inherits.
    virtual void Draw(DrawList& list, const Mat4& transform, Color tint) const;

    void Affect(UiContext& context) override;
};
