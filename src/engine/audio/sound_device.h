#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/audio/voice.h"

/// The loudspeaker, through OpenAL's current context: a channel for each voice. One at a time.
class SoundDevice {
public:
    /// Null when the machine has none.
    static std::unique_ptr<SoundDevice> Open();
    SoundDevice(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Starts the voice, or brings its channel up to date.
    void Follow(const Voice& voice, float gain, bool paused);
    /// Lets the last of a voice that has reached its end be heard: the device runs a little behind.
    void RingOut(const Voice& voice);
    /// Silences the channels that were neither followed since the last sweep nor left to ring out.
    void Sweep();

private:
    struct Channel {
        unsigned source = 0;
        bool followed = true;
        bool ringingOut = false;
    };

    SoundDevice() = default;

    unsigned BufferOf(const AudioClip& clip);

    std::map<std::uint64_t, Channel> _channels;
    std::map<std::shared_ptr<const AudioClip::Samples>, unsigned> _buffers;
};
