#pragma once

#include <vector>

#include "engine/scene/template.h"

class AudioSource;
class ParticleSystem;
class ScreenSpaceCutter;

/// Serves 3D fruits one at a time, as children of its node. Each hovers there until a drag cuts it; then
/// the halves open towards the viewer and fall. The next comes when the last piece has gone.
class FruitServer : public Component {
public:
    /// Served in turn. The root of each carries a mesh renderer, a `Body3D` and `Cuttable3DData`.
    std::vector<Template> fruits;
    /// Its `MouseSlice` has to put the copies under this node.
    Ref<ScreenSpaceCutter> cutter;
    /// Both are played at a cut.
    Ref<ParticleSystem> splash;
    Ref<AudioSource> sound;

private:
    void OnStart() override;
    void OnFrame() override;

    void Serve();
    void OnLineDrawn(Vec3 begin, Vec3 end, Vec3 depth, const std::vector<Ref<Node>>& objects);

    std::size_t _served = 0;
    /// Empty once it has been cut.
    Ref<Node> _hovering;
    float _hoverTime = 0;
};
