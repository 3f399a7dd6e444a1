#pragma once

#include "engine/scene/component.h"

/// Plays the reward sound, which is the `AudioSource` on its node.
class AudioManager : public Component {
public:
    /// The one created last.
    static inline Ref<AudioManager> Inst;

    /// Silent unless the kit is in use.
    void PlayAudio();

private:
    void OnCreate() override { Inst = this; }
};
