#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/render/renderer.h"

/// A band along the way its node has come. It is emptied whenever it is enabled.
class TrailRenderer : public Renderer {
public:
    /// Game seconds for which a point stays.
    float time = 0.2f;
    /// In world units.
    float width = 0.3f;
    float minVertexDistance = 0.1f;
    /// A factor of `width`, and the colours, from the head (0) to the tail (1).
    Curve widthCurve{{0, 1}, {1, 0}};
    Gradient colors;

    void Clear() { _marks.clear(); }

    void Draw(DrawList& list, const Camera& camera) const override;

private:
    struct Mark {
        Vec3 position;
        double time = 0;
    };

    void OnEnable() override { Clear(); }
    void OnFrame() override;

    /// Oldest first.
    std::vector<Mark> _marks;
};
