#pragma once

#include <deque>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "game/framework_names.h"
#include "game/level/game_events.h"

class Animator;
class JuicePouringHandler;
class JuiceVessel;

/// Shows the level's progress as juice in the jug, in the colours of what was shredded, and draws the
/// stream in which it runs into the glass once the blender is open and tips. A blender that never pours
/// needs only `jug`, `blades` and `fullVolume`.
class JuiceShow : public Renderer {
public:
    Ref<JuiceVessel> jug;
    Ref<JuiceVessel> glass;
    /// The point of the jug that the juice runs over.
    Ref<Node> lip;
    /// Spun about its upright axis, faster while it shreds.
    Ref<Node> blades;
    Ref<JuicePouringHandler> pouring;
    /// Enabled when the blender opens.
    Ref<Animator> tipping;
    /// The juice of a whole level.
    float fullVolume = 1;

    void Draw(DrawList& list, const Camera& camera) const override;

private:
    /// What ran over the lip in one frame.
    struct Gulp {
        Vec2 position;
        Vec2 velocity;
        float volume = 0;
        float width = 0;
    };

    void OnStart() override;
    void OnFrame() override;

    void OnProgress(const OnLevelProgress& event);
    void OnShredded(const EmitParticlesEvent& event);
    void Fill(float seconds);
    void Overflow(float seconds);
    void MoveStream(float seconds);

    float _progress = 0;
    int _shredded = 0;
    float _bladeAngle = 0;
    float _streamWidth = 0;
    /// Oldest first.
    std::deque<Gulp> _stream;
};
