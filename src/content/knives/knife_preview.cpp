#include "content/knives/knife_preview.h"

#include "content/theme/motion.h"
#include "content/theme/pieces.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace {

/// The texture has a pixel for each of the screen's when it is shown this many canvas units wide.
constexpr float ShownSide = 520;
constexpr float CameraDistance = 10;
constexpr float FieldOfView = 24;
constexpr float Lean = -40;
constexpr float SecondsPerTurn = 5;

/// A whole turn about the knife's length that lingers on its two faces and hurries past its edges.
void PoseTurntable(Node& holder, float t) {
    constexpr float Linger = 22;
    holder.SetLocalRotation(FromEuler({0, 360 * t - Linger * std::sin(4 * Pi * t), 0}));
}

std::shared_ptr<Texture> MakeTarget() {
    const Vec2 scale = Screen::Size() / Theme::ReferenceSize;
    const int side = std::max(RoundToInt(ShownSide * std::min(scale.x, scale.y)), 1);
    return Texture::MakeTarget(side, side);
}

}  // namespace

KnifePreview AddKnifePreview(Node& stage, std::string rotatorName) {
    Node& rotator = stage.AddChild(std::move(rotatorName));
    rotator.SetLocalAngle(Lean);
    Node& holder = rotator.AddChild("3D_Object");
    Theme::Animate(holder, {.seconds = SecondsPerTurn, .loops = true, .pose = PoseTurntable});

    // Seen in perspective from a point of the stage, the knife looks the same however a canvas scales both.
    Node& eye = stage.AddChild("PreviewCamera");
    eye.SetLocalPosition({0, 0, -CameraDistance});
    Camera& camera = eye.Add<Camera>();
    camera.orthographic = false;
    camera.fieldOfView = FieldOfView;
    camera.subject = rotator;
    camera.targetTexture = MakeTarget();
    return {holder, camera.targetTexture};
}

Node& ShowKnifePreview(Node& parent, const KnifePreview& preview, Vec2 center) {
    using namespace Theme;
    Node& view = Group(parent, "Preview", At(center, Vec2(ShownSide)));
    Picture(view, "Glow", "ui/glow", Fill(), Colors::White.WithAlpha(0.5f));
    Group(view, "Knife").Add<Image>(Sprite(preview.texture)).hitTarget = false;
    return view;
}
