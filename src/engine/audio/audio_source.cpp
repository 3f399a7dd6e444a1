/*
 * Plays and stops sounds by adding voices to the shared list and erasing them from it; the sound
 * itself follows when audio next advances. A source has at most one voice for its own clip, beside
 * its one-shots.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/voice.h"

namespace {

auto VoiceOf(const AudioSource* source, bool isOneShot) {
    return [=](const Voice& voice) { return voice.source.Get() == source && voice.isOneShot == isOneShot; };
}

}  // namespace

void AudioSource::Play() {
    // The old voice goes before the clip is checked, so playing without a clip silences the
    // source.
    std::erase_if(Voices(), VoiceOf(this, false));
    if (clip && IsLive()) Voices().push_back({.source = this, .clip = clip});
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    if (!shot || !IsLive()) return;
    // Pitch is copied here because later changes to the source don't reach one-shots.
    Voices().push_back(
        {.source = this, .clip = shot, .isOneShot = true, .volumeScale = volumeScale, .pitch = pitch});
}

void AudioSource::Stop() {
    std::erase_if(Voices(), [this](const Voice& voice) { return voice.source.Get() == this; });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(Voices(), VoiceOf(this, false));
}

float AudioSource::Position() const {
    const auto voice = std::ranges::find_if(Voices(), VoiceOf(this, false));
    return voice == Voices().end() ? 0 : voice->position;
}

int AudioSource::OneShotCount() const {
    return static_cast<int>(std::ranges::count_if(Voices(), VoiceOf(this, true)));
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}
