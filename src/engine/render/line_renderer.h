#pragma once

#include <vector>

#include "engine/render/renderer.h"

/// A band through a list of points. Its widths are in world units, whatever the node's scale.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points{Vec3(0), Vec3(0)};
    /// Otherwise the points are in the node's space.
    bool worldSpace = false;
    bool loop = false;
    bool roundCaps = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    /// From the first point to the last.
    Gradient colors;
    /// Above 0 the sprite repeats every so many world units (a dashed line); at 0 it is stretched.
    float tileLength = 0;

    void SetWidth(float width) { startWidth = endWidth = width; }

    void Draw(DrawList& list, const Camera& camera) const override;
    Bounds WorldBounds() const override;

private:
    std::vector<Vec3> WorldPoints() const;
};
