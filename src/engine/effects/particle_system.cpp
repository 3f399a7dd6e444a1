/*
 * Keeps a list of short-lived particles, moves them frame by frame and turns them into quads.
 * Advance first lets Run add what bursts and rate call for, then moves the particles and erases
 * those whose age has reached their lifetime. Births go through Emit, which holds the limit on
 * living particles. Drawing builds the quads afresh and changes no particle, so sway, flip and
 * stretch are visible only on screen.
 */
#include "engine/effects/particle_system.h"

#include <array>

#include "engine/effects/effects.h"
#include "engine/scene/node.h"

namespace {

/// Radians a second.
constexpr float SwayRate = 4;
constexpr float FlipRate = 9;
/// A flipping scrap never gets thinner than this share of its height.
constexpr float ThinnestFlip = 0.2f;
/// The share of its speed that a particle keeps off the side of an enclosure.
constexpr float Rebound = 0.4f;

struct Launch {
    Vec2 position;
    Vec2 direction;
};

// One random side serves both the offset and the fan, so cone paths spread apart instead of
// crossing. With direction 90, angle 25 and side 1, the particle starts at the left end of the
// line and flies at 115 degrees.
Launch PickLaunch(const EmitterShape& shape, RandomSource& random) {
    const float side = random.Range(-1.0f, 1.0f);
    const Vec2 fanned = DirectionOf(shape.direction + side * shape.angle);
    switch (shape.kind) {
        case EmitterShape::Kind::Cone:
            return {DirectionOf(shape.direction + 90) * side * shape.radius, fanned};
        case EmitterShape::Kind::Box:
            return {shape.size * Vec2{random.Value() - 0.5f, random.Value() - 0.5f}, fanned};
        case EmitterShape::Kind::Circle: break;
    }
    const Vec2 outwards = DirectionOf(side * 180);
    // The square root spreads births evenly over the disc; without it they would crowd the centre.
    // A draw of 0.25 lands at half the radius, which encloses a quarter of the area.
    return {outwards * shape.radius * std::sqrt(random.Value()), outwards};
}

void Confine(Particle& particle, const Rect& enclosure) {
    const float x = std::clamp(particle.position.x, enclosure.min.x, enclosure.max.x);
    // The product is positive only while the particle is outside and still moving away, so one
    // already heading back is not turned round again. Past a side at 5, position 5.2 and velocity
    // 3 give velocity -1.2.
    if ((particle.position.x - x) * particle.velocity.x > 0) particle.velocity.x *= -Rebound;
    particle.position.x = x;
    // Reaching full age here lets the sweep at the end of Advance remove the particle in the same
    // frame.
    if (particle.position.y < enclosure.min.y) particle.age = particle.lifetime;
}

std::array<Vertex, 4> QuadOf(const Particle& particle, const ParticleSystem& system) {
    const float life = particle.age / particle.lifetime;
    Vec2 half = Vec2(1, system.aspect) * (particle.size * system.sizeOverLife.Evaluate(life) / 2);
    Vec3 center = particle.position;
    float angle = particle.angle;
    // The direction of flight replaces the particle's own angle, so spin has no visible effect. A
    // stretch of 0.1 at speed 5 makes it 1.5 times as long.
    if (system.stretch > 0) {
        angle = AngleOf(particle.velocity);
        half.x *= 1 + system.stretch * glm::length(particle.velocity);
    }
    if (system.flutter > 0) {
        // Taking off the sine of the phase makes the sway zero at age 0, so a particle appears
        // exactly where it was born.
        center.x +=
            system.flutter * (std::sin(particle.phase + particle.age * SwayRate) - std::sin(particle.phase));
        half.y *= std::max(ThinnestFlip, std::abs(std::cos(particle.phase + particle.age * FlipRate)));
    }
    const Vec2 axis = DirectionOf(angle);
    const Vec3 right(axis * half.x, 0);
    const Vec3 up(Vec2(-axis.y, axis.x) * half.y, 0);
    const Color color = particle.color.WithAlpha(particle.color.a * system.alphaOverLife.Evaluate(life));
    return {{{center - right - up, {0, 0}, color},
             {center + right - up, {1, 0}, color},
             {center + right + up, {1, 1}, color},
             {center - right + up, {0, 1}, color}}};
}

}  // namespace

void ParticleSystem::OnCreate() {
    _random.Seed(Effects::NextSeed());
    _particles.clear();
    _playing = false;
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    _playing = false;
    _particles.clear();
}

void ParticleSystem::Play() {
    for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>()) system->_playing = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>()) system->_particles.clear();
}

// Living particles from an earlier run stay; only the clock and the unpaid fraction start over.
void ParticleSystem::Restart() {
    _playing = IsLive();
    _runTime = 0;
    _owed = 0;
}

void ParticleSystem::Emit(int count, std::optional<Color> color) {
    if (!IsLive()) return;
    // Births over the limit are dropped, not put off until there is room.
    for (; count > 0 && std::ssize(_particles) < maxParticles; --count) {
        _particles.push_back(NewParticle());
        if (color) _particles.back().color = *color;
    }
}

Particle ParticleSystem::NewParticle() {
    const Launch launch = PickLaunch(shape, _random);
    // The initialisers run in this order and share one random sequence, so adding or moving a draw
    // changes what a given seed produces.
    Particle particle{.position = Vec3(launch.position, 0),
                      .velocity = launch.direction * Pick(speed),
                      .color = palette.empty() ? startColor.Evaluate(_random.Value()) : _random.Pick(palette),
                      .size = Pick(size),
                      .angle = Pick(startAngle),
                      .spin = Pick(spin),
                      .phase = _random.Range(0.0f, 2 * Pi),
                      .lifetime = std::max(Pick(lifetime), 1e-3f)};
    if (worldSpace) {
        const Node& node = GetNode();
        particle.position = node.TransformPoint(particle.position);
        // Velocity takes the node's rotation but not its scale or position.
        particle.velocity = node.Rotation() * Vec3(particle.velocity, 0);
    }
    return particle;
}

void ParticleSystem::Advance() {
    const float seconds = Time::Delta(timeBase);
    if (seconds <= 0) return;
    // Births come before the movement below, so new particles already move and age in this frame.
    if (_playing) Run(seconds);

    // An exponential makes the loss independent of the frame rate: a drag of 1 leaves about 37% of
    // the speed after a second, in one step or in sixty.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity = (particle.velocity - Vec2(0, gravity * seconds)) * kept;
        particle.position += Vec3(particle.velocity * seconds, 0);
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
        if (enclosure) Confine(particle, *enclosure);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Run(float seconds) {
    const float from = _runTime;
    _runTime += seconds;
    for (const Burst& burst : bursts) {
        // The interval includes its start and excludes its end, so a burst at time 0 fires in the
        // first frame and none fires twice in a run.
        if (burst.time >= from && burst.time < _runTime) Emit(burst.count);
    }

    // A run that does not loop earns nothing for the part of its last frame beyond the duration.
    // At rate 10, a frame of 0.25 seconds earns 2.5: two are emitted and 0.5 waits.
    _owed += rate * (loop ? seconds : std::min(seconds, duration - from));
    const int due = static_cast<int>(_owed);
    _owed -= static_cast<float>(due);
    Emit(due);

    if (_runTime >= duration) {
        _runTime = 0;
        _playing = loop;
    }
}

void ParticleSystem::Draw(DrawList& list, const Camera&) const {
    // These positions already include the node's transform, so applying it again would move them
    // twice.
    if (worldSpace) list.SetTransform(Mat4(1));
    if (drawnByCameras) DrawParticles(list);
}

void ParticleSystem::DrawParticles(DrawList& list, Color tint) const {
    if (_particles.empty()) return;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Particle& particle : _particles) {
        // Corners are numbered across the whole batch: the second particle starts at 4 and uses 4,
        // 5, 6 and 4, 6, 7.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vertex& corner : QuadOf(particle, *this)) vertices.push_back(corner);
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    Material look = material;
    look.color = look.color * tint;
    if (!look.sprite) look.sprite = aspect == 1 ? Effects::DotSprite() : Effects::StripSprite();
    list.AddTriangles(look, vertices, indices);
}
