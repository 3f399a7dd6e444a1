#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class AudioSource;

/// The game's sounds. Its node carries the source of the one-shots, and its children "BlenderIdle" and
/// "BlenderSlicing" those of the blender's two loops.
class AudioPlayerManager : public Component {
public:
    /// The mixer gain that "BlenderSlicing" passes through. It is silent but for a pulse at each shredding.
    static constexpr const char* BlenderGain = "BlenderRunningVolume";

    bool AudioEnabled = true;
    std::vector<AudioClip> KnifeSwings;
    std::vector<AudioClip> Splashes;
    AudioClip ButtonPress;
    AudioClip StarSound;

    void EnableDisableAudio(bool audioEnabled);

    void PlayKnifeSwing() { PlayAnyOf(KnifeSwings); }
    void PlaySplash() { PlayAnyOf(Splashes); }
    void PlayButtonPress() { Play(ButtonPress, 1); }
    void PlayStarSound(float pitch) { Play(StarSound, pitch); }

    /// A splash in the next frame, if that falls in step with the blender's loop.
    void PlayBlendingSplash();
    void StartBlenderSlicing();
    /// How far the blender's loop has played, 0..1.
    float GetNormalizedBlenderTime() const;

private:
    void OnCreate() override;
    void OnStart() override { EnableDisableAudio(AudioEnabled); }
    void OnFrame() override;

    void Play(const AudioClip& clip, float pitch);
    void PlayAnyOf(const std::vector<AudioClip>& clips);

    Ref<AudioSource> _audio;
    Ref<AudioSource> _blenderAudio;
    bool _tweenPlaying = false;
    bool _playBlendingSplash = false;
};
