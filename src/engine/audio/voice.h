#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

/// One playing of one clip. The frames move it; the sound device, if there is one, follows.
struct Voice {
    Ref<AudioSource> source;
    AudioClip clip;
    bool isOneShot = false;
    float volumeScale = 1;
    float pitch = 1;
    bool loop = false;
    /// Seconds into the clip.
    float position = 0;
    /// Tells the device's channels apart; 0 until the end of the frame in which the voice began.
    std::uint64_t number = 0;
};

/// Everything that is playing. For the audio module only.
std::vector<Voice>& Voices();
