/*
 * Picks the main camera and converts points between world, viewport and screen. The conversions
 * share one measure, half the view's size at a given distance, which is where orthographic and
 * perspective views differ. Screen points go by way of viewport points.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/screen.h"
#include "engine/scene/find.h"

Ref<Camera> Camera::Main() {
    Ref<Camera> untagged;
    for (const Ref<Camera>& camera : FindAll<Camera>()) {
        // Enabled rather than live, so that a hook finds a camera that has yet to wake.
        if (!camera->IsEnabled()) continue;
        // A tagged camera wins at once, wherever it stands in the order; the first fitting
        // untagged one is only remembered.
        if (camera->GetNode().Tag() == MainTag) return camera;
        if (!untagged && !camera->targetTexture) untagged = camera;
    }
    return untagged;
}

Vec2 Camera::PixelSize() const {
    return targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Screen::Size();
}

float Camera::Aspect() const {
    return PixelSize().x / PixelSize().y;
}

Vec3 Camera::Forward() const {
    return GetNode().Rotation() * Vec3(0, 0, 1);
}

Mat4 Camera::WorldToClip() const {
    const Vec2 half = HalfExtent(nearClip);
    // Left-handed, to match a camera that looks along +z, with clip depth running from -1 to 1.
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                : glm::perspectiveLH_NO(Radians(fieldOfView), Aspect(), nearClip, farClip);
    // For a unit quaternion the conjugate is the inverse. The translation is applied to a point
    // first, then the rotation.
    const Mat4 view = glm::mat4_cast(glm::conjugate(GetNode().Rotation()));
    return projection * glm::translate(view, -GetNode().Position());
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    // Maps 0..1 to -1..1 and stretches it to the view: 0.5 lands on the axis, 1 on the right or
    // upper edge.
    const Vec3 inView((Vec2(viewport) * 2.0f - 1.0f) * HalfExtent(viewport.z), viewport.z);
    return GetNode().Position() + GetNode().Rotation() * inView;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 inView = glm::conjugate(GetNode().Rotation()) * (world - GetNode().Position());
    const Vec2 half = HalfExtent(inView.z);
    // In perspective the view shrinks to a point at distance 0; the middle is given instead of a
    // division by zero.
    if (half.y == 0) return {0.5f, 0.5f, inView.z};
    return {(Vec2(inView) / half + 1.0f) / 2.0f, inView.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint({ScreenToViewportPoint(screen), screen.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 viewport = WorldToViewportPoint(world);
    return {ViewportToScreenPoint(viewport), viewport.z};
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    const Vec3 origin = ViewportToWorldPoint({viewport, nearClip});
    // The direction runs between the same viewport point at two depths one unit apart, which gives
    // parallel rays in an orthographic view and spreading ones in perspective.
    return {origin, Normalized(ViewportToWorldPoint({viewport, nearClip + 1}) - origin)};
}

Vec2 Camera::HalfExtent(float distance) const {
    // Orthographic views ignore the distance. In perspective, 60 degrees at distance 10 gives 10 *
    // tan(30°), about 5.77.
    const float height = orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView / 2));
    return {height * Aspect(), height};
}
