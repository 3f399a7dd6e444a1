#include "game/cutter3d/fruit_server.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/body_3d.h"
#include "game/cutter3d/cuttable_3d_data.h"
#include "game/cutter3d/mouse_slice.h"
#include "game/cutter3d/screen_space_cutter.h"

namespace {

constexpr float EntryHeight = 12;
constexpr float EntrySeconds = 0.6f;
constexpr float BobHeight = 0.15f;
/// Degrees a second.
const Vec3 HoverSpin{0, 35, 0};

/// Slow enough for another cut on the way down.
constexpr float FallGravityScale = 0.3f;
/// Less upwards, so that no piece leaves the screen.
const Vec3 PartingSpeed{1.7f, 1, 0};
const Vec3 Toss{0, 1, 0};
/// Together they turn a cut face by about 70 degrees.
constexpr float OpeningSpin = 280;
constexpr float OpeningDrag = 4;
constexpr int SplashDrops = 40;

}  // namespace

void FruitServer::OnStart() {
    // Later than `MouseSlice`, which joins when it is enabled, so the halves are there by then.
    cutter->OnLineDrawn.Add({this, &FruitServer::OnLineDrawn});
}

void FruitServer::OnFrame() {
    if (GetNode().ChildCount() == 0) Serve();
    if (!_hovering) return;
    _hoverTime += Time::Delta();
    const float toGo = std::pow(1 - Clamp01(_hoverTime / EntrySeconds), 3.0f);
    _hovering->SetLocalPosition({0, EntryHeight * toGo + BobHeight * std::sin(2 * _hoverTime), 0});
}

void FruitServer::Serve() {
    _hovering = Instantiate(fruits.at(_served++ % fruits.size()), {.parent = GetNode()});
    _hoverTime = 0;
    Body3D& body = *_hovering->Get<Body3D>();
    body.gravityScale = 0;
    body.angularVelocity = HoverSpin;
}

void FruitServer::OnLineDrawn(Vec3 begin, Vec3 end, Vec3 depth, const std::vector<Ref<Node>>& objects) {
    if (objects.empty() || GetNode().ChildCount() < 2) return;
    _hovering = {};
    splash->GetNode().SetPosition(objects.front()->Get<Renderer>()->WorldBounds().Center());
    splash->startColor = objects.front()->Get<Cuttable3DData>()->ColorGradient;
    splash->Emit(SplashDrops);
    sound->Play();

    const Vec3 normal = MouseSlice::PlaneNormal(begin, end, depth);
    for (const Ref<Node>& piece : GetNode().Children()) {
        const Vec3 center = piece->TransformPoint(piece->Get<Renderer>()->LocalBounds().Center());
        const Vec3 away = Normalized(Vec3(Vec2(normal), 0) * glm::dot(center - begin, normal));
        Body3D& body = *piece->Get<Body3D>();
        body.gravityScale = FallGravityScale;
        body.velocity = away * PartingSpeed + Toss;
        body.angularVelocity = glm::cross(away, Vec3(0, 0, 1)) * OpeningSpin;
        body.angularDrag = OpeningDrag;
    }
}
