/*
 * Keeps the list of playing voices and moves them on by the frame's time, whether or not there is
 * a device to hear them. Advance first drops ended voices, then has the device follow the rest and
 * sweep away channels that were not followed. Sources add and remove voices through Voices().
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/audio/sound_device.h"
#include "engine/audio/voice.h"
#include "engine/core/log.h"

namespace {

constexpr float SilentDecibels = -80;

std::map<std::string, float, std::less<>> gains;
std::unique_ptr<SoundDevice> device;
std::uint64_t voicesBegun = 0;
bool pausedByGame = false;
bool inBackground = false;

bool IsHeld() {
    return pausedByGame || inBackground;
}

float LoudnessOf(const Voice& voice) {
    const float decibels = Audio::Gain(voice.source->mixerGain);
    if (decibels <= SilentDecibels) return 0;
    // Decibels become a factor by powers of ten: -20 gives 0.1, and 0 leaves the volume as it is.
    return std::max(voice.source->volume * voice.volumeScale, 0.0f) * std::pow(10.0f, decibels / 20);
}

/// False once the voice has ended.
bool Move(Voice& voice, float seconds) {
    if (!voice.source) return false;
    if (!voice.isOneShot) {
        voice.pitch = voice.source->pitch;
        voice.loop = voice.source->loop;
    }
    // Number 0 marks a voice that has not begun. Its first frame only numbers it, so it starts at
    // position 0 and doesn't lose the time that passed before.
    if (voice.number == 0) {
        voice.number = ++voicesBegun;
        return true;
    }
    voice.position += seconds * std::max(voice.pitch, 0.0f);
    if (voice.loop) voice.position = std::fmod(voice.position, voice.clip.Length());
    if (voice.position < voice.clip.Length()) return true;
    // Positions move in whole frames, so the device may still be playing the last moments of the
    // clip, which would otherwise be cut off.
    if (device) device->RingOut(voice);
    return false;
}

}  // namespace

std::vector<Voice>& Voices() {
    static std::vector<Voice> voices;
    return voices;
}

float Audio::Gain(std::string_view name) {
    const auto gain = gains.find(name);
    return gain == gains.end() ? 0 : gain->second;
}

void Audio::SetGain(std::string_view name, float decibels) {
    gains.insert_or_assign(std::string(name), decibels);
}

bool Audio::IsPaused() {
    return pausedByGame;
}

void Audio::SetPaused(bool paused) {
    pausedByGame = paused;
}

void Audio::Start(bool useDevice) {
    if (!useDevice) return;
    device = SoundDevice::Open();
    if (!device) Log::Info("There is no sound device: the game runs silently");
}

void Audio::SetSuspended(bool suspended) {
    inBackground = suspended;
    // No frame need follow while the program is in the background.
    Advance(0);
}

void Audio::Advance(float seconds) {
    for (auto voice = Voices().begin(); voice != Voices().end();) {
        // Held voices are still visited with 0 seconds, so new ones get their number and those
        // whose source is gone are removed.
        voice = Move(*voice, IsHeld() ? 0 : seconds) ? voice + 1 : Voices().erase(voice);
    }
    if (!device) return;
    for (const Voice& voice : Voices()) device->Follow(voice, LoudnessOf(voice), IsHeld());
    device->Sweep();
}

void Audio::Shutdown() {
    Voices().clear();
    device.reset();
}
