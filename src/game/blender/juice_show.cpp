#include "game/blender/juice_show.h"

#include "engine/core/time.h"
#include "engine/tween/animator.h"
#include "game/blender/juice_pouring_handler.h"
#include "game/blender/juice_vessel.h"

namespace {

/// The share of the missing juice that arrives in a second.
constexpr float FillRate = 5;
/// Degrees a second.
constexpr float IdleSpin = 300;
constexpr float ShreddingSpin = 1100;

const Vec2 LipVelocity{-0.9f, -0.8f};
constexpr float StreamGravity = 13;
constexpr float WidthPerFlow = 0.22f;
constexpr float WidestStream = 0.55f;
constexpr float StreamSwellRate = 9;
/// The share of its width that the stream loses in a second of falling.
constexpr float StreamThinning = 0.55f;

}  // namespace

void JuiceShow::OnStart() {
    IEventManager* events = nullptr;
    if (!TryGetService(events)) return;
    events->Connect<OnLevelProgress>({this, &JuiceShow::OnProgress});
    events->Connect<EmitParticlesEvent>({this, &JuiceShow::OnShredded});
}

void JuiceShow::OnProgress(const OnLevelProgress& event) {
    _progress = std::max(_progress, Clamp01(event.ProgressDecimal));
}

void JuiceShow::OnShredded(const EmitParticlesEvent& event) {
    _shredded += event.Amount;
    const float share = static_cast<float>(event.Amount) / static_cast<float>(std::max(_shredded, 1));
    const auto mixed = [&](float t) {
        return Lerp(jug->colors.Evaluate(t), event.ColorGradient.Evaluate(t), share);
    };
    jug->colors = Gradient{mixed(0), mixed(1)};
    if (glass) glass->colors = jug->colors;
    jug->Stir();
}

void JuiceShow::OnFrame() {
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    _bladeAngle = std::fmod(_bladeAngle + Lerp(IdleSpin, ShreddingSpin, jug->Turmoil()) * seconds, 360.0f);
    // Of four blades, the pair that faces the viewer shows.
    const Vec2 pairs = glm::abs(DirectionOf(_bladeAngle));
    blades->SetLocalScale(Vec3(std::max(pairs.x, pairs.y), 1, 1));

    if (!pouring || pouring->MovableCollider) {
        Fill(seconds);
    } else {
        tipping->SetEnabled(true);
        Overflow(seconds);
        MoveStream(seconds);
    }
}

void JuiceShow::Fill(float seconds) {
    if (glass) glass->volume = 0;
    _stream.clear();
    // Until something has been shredded the juice has no colour.
    if (_shredded > 0) jug->volume = Lerp(jug->volume, _progress * fullVolume, FillRate * seconds);
}

void JuiceShow::Overflow(float seconds) {
    const float excess = std::max(0.0f, jug->volume - jug->CapacityBelow(lip->Position().y));
    jug->volume -= excess;
    const float width = std::min(WidestStream, WidthPerFlow * std::sqrt(excess / seconds));
    _streamWidth = Lerp(_streamWidth, width, StreamSwellRate * seconds);
    if (excess > 0) _stream.push_back({lip->Position(), LipVelocity, excess, _streamWidth});
}

void JuiceShow::MoveStream(float seconds) {
    for (Gulp& gulp : _stream) {
        gulp.position += gulp.velocity * seconds;
        gulp.velocity.y -= StreamGravity * seconds;
        gulp.width *= 1 - StreamThinning * seconds;
    }
    // The oldest gulp stays until the next has arrived too, so that the stream reaches the surface.
    const float surface = glass->SurfaceHeight();
    while (!_stream.empty() && _stream[_stream.size() > 1 ? 1 : 0].position.y < surface) {
        glass->volume += _stream.front().volume;
        glass->Stir();
        _stream.pop_front();
    }
}

void JuiceShow::Draw(DrawList& list, const Camera&) const {
    if (_stream.size() < 2) return;
    std::vector<RibbonPoint> points;
    for (const Gulp& gulp : _stream)
        points.push_back({Vec3(gulp.position, 0), gulp.width, jug->colors.Evaluate(0.3f)});
    list.SetTransform(Mat4(1));
    list.AddRibbon({}, points, false, true);
}
