#pragma once

#include <vector>

#include "engine/ui/ui_component.h"

class Camera;

enum class CanvasMode {
    /// Covers the screen, over everything that cameras draw. World space is screen pixels from the bottom
    /// left, and the canvas sets its own position, size and scale.
    Overlay,
    /// Stands in the world, placed like any node and drawn by cameras among the renderers.
    World,
};

/// Shows the graphics on and below its node, in hierarchy order. It takes pointer input only with a
/// `HitTester` beside it. A canvas below another is part of that one, unless it overrides the sorting.
class Canvas final : public UiComponent {
public:
    explicit Canvas(CanvasMode mode = CanvasMode::Overlay) : _mode(mode) {}

    /// Higher is in front; among equals, the canvas enabled later. A world canvas takes this place among
    /// the renderers when it is enabled.
    int sortingOrder = 0;
    /// Makes `sortingOrder` count on a nested canvas, and frees it from the clipping above.
    bool overrideSorting = false;
    /// Relates the world to the screen. A world canvas without one uses the main camera.
    Ref<Camera> camera;

    CanvasMode Mode() const { return _mode; }
    /// Scales an overlay canvas as far as this size still fits the screen; the other side has room to
    /// spare. Without it, a unit is a pixel.
    Canvas& SetReferenceResolution(Vec2 size);
    /// Pixels a unit of the root canvas.
    float ScaleFactor() const;
    /// For points on this canvas; on an overlay they are screen points already.
    Vec2 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 screenPoint) const;

    /// The topmost canvas on or above the node.
    static Ref<Canvas> RootOf(const Node& node);
    /// The live canvases that lie below no other, in the order enabled.
    static std::vector<Ref<Canvas>> Roots();
    /// Follows a change of the screen's size. For the frame loop.
    static void FitAllToScreen();

    void Affect(UiContext& context) override;

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Empty for an overlay.
    Ref<Camera> Viewer() const;
    bool IsRoot() const;
    void FitToScreen();

    CanvasMode _mode;
    Vec2 _referenceResolution{0};
};
