/*
 * Makes voices audible through OpenAL, with one source for each voice and one buffer for each set
 * of samples. In every frame Follow has to be called for the living voices before Sweep, which
 * deletes the channels that were not followed, apart from those still ringing out. The device and
 * its context are not stored but found again through the current context.
 */
#include "engine/audio/sound_device.h"

#include <cmath>

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

/// How far a loop may stray from its voice's position, by which the game times other sounds.
constexpr float MaxDriftSeconds = 0.2f;

/// Where there is no device, the sound libraries print a page about it, and have no switch for that.
ALCdevice* OpenQuietly() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Errors are sent to nowhere just while the device opens, and only if there is a duplicate to
    // restore them from.
    if (errors >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(errors);
    close(nowhere);
    return device;
}

ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

void KeepInStep(ALuint source, const Voice& voice) {
    float heard = 0;
    alGetSourcef(source, AL_SEC_OFFSET, &heard);
    // The remainder measures the shorter way round the loop: in a 10 second clip, 9.95 heard
    // against 0.05 expected is 0.1 apart, not 9.9, and needs no jump.
    if (std::abs(std::remainder(heard - voice.position, voice.clip.Length())) > MaxDriftSeconds) {
        alSourcef(source, AL_SEC_OFFSET, voice.position);
    }
}

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    ALCdevice* device = OpenQuietly();
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::unique_ptr<SoundDevice>(new SoundDevice);
}

SoundDevice::~SoundDevice() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses.
    for (const auto& [number, channel] : _channels) alDeleteSources(1, &channel.source);
    for (const auto& [samples, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    // The context and device must be fetched before the current context is cleared, or there would
    // be nothing left to find them by.
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void SoundDevice::Follow(const Voice& voice, float gain, bool paused) {
    // The entry stays even if no source could be made, so a voice that found no channel isn't
    // tried again in later frames.
    const auto [entry, isNew] = _channels.try_emplace(voice.number);
    entry->second.followed = true;
    ALuint& source = entry->second.source;
    if (isNew) alGenSources(1, &source);
    // A voice for which the device has no channel left goes unheard.
    if (source == 0) return;
    if (isNew) alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));

    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, voice.pitch);
    alSourcei(source, AL_LOOPING, voice.loop);
    if (voice.loop) KeepInStep(source, voice);

    const ALint state = StateOf(source);
    if (paused && state == AL_PLAYING) alSourcePause(source);
    // A stopped source is left alone: it has reached the end slightly before its voice, and
    // playing it would start the sound over.
    if (!paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
}

void SoundDevice::RingOut(const Voice& voice) {
    if (const auto entry = _channels.find(voice.number); entry != _channels.end())
        entry->second.ringingOut = true;
}

void SoundDevice::Sweep() {
    std::erase_if(_channels, [](const auto& entry) {
        const Channel& channel = entry.second;
        // A voice that ended by itself keeps its channel until the device has finished playing.
        // One that was stopped is not marked as ringing out, so its sound is cut at once.
        if (channel.followed || (channel.ringingOut && StateOf(channel.source) == AL_PLAYING)) return false;
        alDeleteSources(1, &channel.source);
        return true;
    });
    // Cleared for the next frame, in which Follow must mark the living voices again.
    for (auto& [number, channel] : _channels) channel.followed = false;
}

unsigned SoundDevice::BufferOf(const AudioClip& clip) {
    // Copies of a clip share their samples and therefore a buffer. A new entry holds 0, which
    // OpenAL doesn't use for a generated buffer, so the samples are uploaded once.
    ALuint& buffer = _buffers[clip.GetSamples()];
    if (buffer != 0) return buffer;
    const AudioClip::Samples& samples = *clip.GetSamples();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                 static_cast<ALsizei>(samples.values.size() * sizeof(std::int16_t)), samples.rate);
    return buffer;
}
