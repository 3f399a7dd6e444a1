#pragma once

#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

/// Draws the renderers on its layers, looking along its node's z axis. The node's scale is ignored.
///
/// A screen point is in pixels from the bottom left and a viewport point runs 0..1; the z of either is
/// the distance in front of the camera in world units.
class Camera : public Component {
public:
    static constexpr const char* MainTag = "MainCamera";

    /// The oldest live camera tagged `MainTag`, or else the oldest live one that draws to the screen.
    static Ref<Camera> Main();

    bool orthographic = true;
    /// Half the height of an orthographic view, in world units.
    float orthographicSize = 5;
    /// The vertical angle of a perspective view.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;

    LayerMask layers;
    /// When set, it draws only what is on or below this node, and no other camera draws that.
    Ref<Node> subject;
    /// Cameras draw by rising order, each over the last; those with a target texture come first.
    int order = 0;
    /// Painted first, over whatever earlier cameras drew. A target texture is otherwise transparent.
    std::optional<Color> background;
    /// Drawn into in place of the screen, in frames that show it. Show it as `Sprite(targetTexture)`.
    std::shared_ptr<Texture> targetTexture;

    /// Of the screen or the target texture.
    Vec2 PixelSize() const;
    /// Width over height.
    float Aspect() const;
    Vec3 Forward() const;
    Mat4 WorldToClip() const;

    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const { return screen / PixelSize(); }
    Vec2 ViewportToScreenPoint(Vec2 viewport) const { return viewport * PixelSize(); }
    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

private:
    /// Half the width and height of the view at a distance.
    Vec2 HalfExtent(float distance) const;
};
