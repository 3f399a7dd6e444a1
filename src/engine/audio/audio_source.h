#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

/// Plays its own clip and any number of one-shots, in real time whatever the time scale. All of them stop
/// when it is disabled. Changes to the fields are heard from the end of the frame.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    bool playOnEnable = false;
    float volume = 1;
    /// A one-shot keeps the pitch that it began with.
    float pitch = 1;
    /// The name of the mixer gain that this source passes through, if any: see `Audio::SetGain`.
    std::string mixerGain;

    /// Plays `clip` from its start.
    void Play();
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
    /// Also stops the one-shots.
    void Stop();

    /// Whether `clip` is playing.
    bool IsPlaying() const;
    /// Seconds into `clip`. It moves with the frames, so it is the same with and without a sound device.
    float Position() const;
    /// One-shots that have not ended yet.
    int OneShotCount() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};
