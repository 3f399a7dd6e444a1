#pragma once

#include <array>
#include <vector>

#include "engine/core/signal.h"
#include "engine/physics/physics_3d.h"

class Camera;
class LineRenderer;

/// Turns a drag across the screen into a line on the camera's near plane and the objects that it crossed.
class ScreenSpaceCutter : public Component {
public:
    /// When a drag ends: begin, end, the direction of the view there, and the objects.
    Signal<Vec3, Vec3, Vec3, const std::vector<Ref<Node>>&> OnLineDrawn;

    LayerMask SliceLayer;
    /// Optional. It is placed in screen pixels, so it belongs on a screen-space canvas.
    Ref<Node> Hand;
    Vec3 HandOffset{0};
    /// Optional; in world space.
    Ref<LineRenderer> CutLine;

    void MoveHand(Vec2 position);
    void SetCutLine();

private:
    void OnStart() override;
    void OnFrame() override;

    void BeginDrag();
    void Drag();
    void EndDrag();
    void ShowGuides(bool shown);
    Vec3 PointerInWorld() const;

    std::vector<Ref<Node>> _foundObjects;
    bool _dragging = false;
    Vec2 _startViewport{0};
    Vec2 _endViewport{0};
    Vec3 _startWorld{0};
    Vec3 _endWorld{0};
    Ref<Camera> _cam;
    std::array<RaycastHit3D, 8> _results;
};
