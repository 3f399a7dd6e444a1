#pragma once

#include <optional>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

/// A value drawn anew for each particle.
struct Spread {
    float min = 0;
    float max = min;
};

/// Where particles are born and which way they fly, in the plane of the node.
struct EmitterShape {
    enum class Kind {
        /// From a line of `radius` to either side, fanning out.
        Cone,
        /// From a disc of `radius`, outwards.
        Circle,
        /// From a rectangle of `size`, fanning out.
        Box,
    };

    Kind kind = Kind::Circle;
    float radius = 0;
    Vec2 size{0};
    /// The middle of the fan in degrees from the node's right axis, and its width to either side.
    float direction = 90;
    float angle = 25;
};

struct Burst {
    /// Seconds into each run.
    float time = 0;
    int count = 0;
};

struct Particle {
    Vec3 position{0};
    Vec2 velocity{0};
    Color color;
    float size = 1;
    float angle = 0;
    float spin = 0;
    /// Sets one particle's flutter apart from the next one's.
    float phase = 0;
    float age = 0;
    float lifetime = 1;
};

/// Short-lived copies of the material's sprite, tinted by the material's colour. Without a sprite they are
/// round dots, or with an `aspect` other than 1, strips. Disabling the system clears it.
class ParticleSystem : public Renderer {
public:
    // One run
    bool playOnEnable = true;
    bool loop = false;
    float duration = 1;
    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    /// No more are born while this many live.
    int maxParticles = 300;
    TimeBase timeBase = TimeBase::Game;
    /// Switched off by `UiParticles`.
    bool drawnByCameras = true;

    // Birth
    EmitterShape shape;
    /// Otherwise the particles move, turn and scale with the node.
    bool worldSpace = true;
    Spread lifetime{1};
    Spread speed{3};
    /// The width of a particle.
    Spread size{0.2f};
    /// Height over width.
    float aspect = 1;
    /// Each particle takes the colour at a random point.
    Gradient startColor;
    /// When there are any, each particle takes one of these instead, unblended.
    std::vector<Color> palette;
    Spread startAngle;
    /// Degrees a second.
    Spread spin;

    // Life
    /// Downward acceleration.
    float gravity = 0;
    /// The share of its speed that a particle loses in a second, roughly.
    float drag = 0;
    /// How far a particle sways to either side while it flips over like a scrap of paper.
    float flutter = 0;
    /// Above 0 a particle points along its way, longer by this share for each unit of speed.
    float stretch = 0;
    /// A box open at the top: particles rebound from its sides and end at its floor.
    std::optional<Rect> enclosure;
    Curve sizeOverLife{{0, 1}};
    Curve alphaOverLife{{0.7f, 1}, {1, 0}};

    // These three also act on the systems of the nodes below.
    /// Starts a run from its beginning.
    void Play();
    /// Ends the run; the living particles carry on.
    void Stop();
    void Clear();

    /// Adds particles at once, whether or not a run is under way. `color` replaces `startColor`.
    void Emit(int count, std::optional<Color> color = {});

    bool IsPlaying() const { return _playing; }
    const std::vector<Particle>& Particles() const { return _particles; }

    /// For the frame loop.
    void Advance();
    void Draw(DrawList& list, const Camera& camera) const override;
    /// Draws through the list's transform as it stands.
    void DrawParticles(DrawList& list, Color tint = {}) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Restart();
    void Run(float seconds);
    Particle NewParticle();
    float Pick(Spread spread) { return _random.Range(spread.min, spread.max); }

    RandomSource _random;
    std::vector<Particle> _particles;
    bool _playing = false;
    float _runTime = 0;
    /// The part of a particle that `rate` has earned and not yet emitted.
    float _owed = 0;
};
