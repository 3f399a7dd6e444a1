#pragma once

#include "engine/physics/polygon.h"
#include "engine/render/renderer.h"

/// The juice in a convex container. Its surface stays level however the node is tilted. The material's
/// sprite is the picture of a bubble.
class JuiceVessel : public Renderer {
public:
    /// The inside of the container: anticlockwise, in local space.
    Ring inside;
    /// The area that the juice covers.
    float volume = 0;
    /// From the surface down.
    Gradient colors;

    /// How much it holds below a height in the world, as it stands now.
    float CapacityBelow(float y) const;
    /// In the world.
    float SurfaceHeight() const;

    /// Whips up waves and bubbles, which then settle.
    void Stir() { _turmoil = 1; }
    /// From 0 at rest to 1.
    float Turmoil() const { return _turmoil; }

    void Draw(DrawList& list, const Camera& camera) const override;

private:
    void OnFrame() override;

    Ring WorldInside() const;
    std::vector<Vec2> Waves(Vec2 from, Vec2 to, float depth) const;
    void DrawBubbles(DrawList& list, const Polygon& body) const;

    float _turmoil = 0;
    /// Runs faster in turmoil.
    float _phase = 0;
};

/// The colour of a juice's froth.
inline Color FrothOf(const Gradient& juice) {
    return Lerp(juice.Evaluate(0), Colors::White, 0.45f);
}
