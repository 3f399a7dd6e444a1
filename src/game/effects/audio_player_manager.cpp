/*
 * Plays one-shots through a single source and makes the blender's slicing loop audible in short
 * pulses by moving a mixer gain. While `AudioEnabled` is off, new sounds and pulses are dropped. A
 * blending splash is only noted when asked for; the next `OnFrame` decides from the idle loop's
 * position whether it sounds.
 */
#include "game/effects/audio_player_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace {

constexpr float Silent = -80;

Tween FadeBlender(Owner owner, float decibels, float seconds) {
    return Tweens::Float(
        owner, [] { return Audio::Gain(AudioPlayerManager::BlenderGain); },
        [](float gain) { Audio::SetGain(AudioPlayerManager::BlenderGain, gain); }, decibels, seconds);
}

}  // namespace

void AudioPlayerManager::OnCreate() {
    _audio = GetNode().Get<AudioSource>();
    _blenderAudio = GetNode().Find("BlenderIdle")->Get<AudioSource>();
    // The gain outlives a scene that ends in the middle of a pulse.
    Audio::SetGain(BlenderGain, Silent);
}

void AudioPlayerManager::EnableDisableAudio(bool audioEnabled) {
    AudioEnabled = audioEnabled;
    GetNode().Find("BlenderIdle")->SetActive(audioEnabled);
    GetNode().Find("BlenderSlicing")->SetActive(audioEnabled);
}

void AudioPlayerManager::Play(const AudioClip& clip, float pitch) {
    if (!AudioEnabled) return;
    // The pitch belongs to the shared source, so each call sets it anew.
    _audio->pitch = pitch;
    _audio->PlayOneShot(clip);
}

void AudioPlayerManager::PlayAnyOf(const std::vector<AudioClip>& clips) {
    // Silence draws nothing, so the rules' numbers do not depend on the sound switch.
    if (!AudioEnabled) return;
    const float pitch = Random().Range(0.9f, 1.1f);
    Play(Random().Pick(clips), pitch);
}

void AudioPlayerManager::PlayBlendingSplash() {
    if (AudioEnabled) _playBlendingSplash = true;
}

void AudioPlayerManager::OnFrame() {
    // The exchange clears the request even when no splash follows, so it is not kept for a better
    // moment, and several within a frame count as one.
    if (!std::exchange(_playBlendingSplash, false) || !_blenderAudio->IsPlaying()) return;
    const float t = GetNormalizedBlenderTime();
    if ((t >= 0.15f && t <= 0.35f) || t >= 0.6f) PlaySplash();
}

float AudioPlayerManager::GetNormalizedBlenderTime() const {
    return _blenderAudio->Position() / _blenderAudio->clip.Length();
}

void AudioPlayerManager::StartBlenderSlicing() {
    // Drops a call during a running pulse, about 0.36 seconds, so two fades never pull at the same
    // gain.
    if (!AudioEnabled || _tweenPlaying) return;
    _tweenPlaying = true;
    Tweens::Sequence(this)
        .Append(FadeBlender(this, 0, 0.01f))
        .AppendInterval(0.25f)
        .Append(FadeBlender(this, Silent, 0.1f))
        .OnComplete({this, [this] { _tweenPlaying = false; }});
}
