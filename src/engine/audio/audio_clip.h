#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

/// A sound in memory. A cheap value: copies share the samples. The default is no sound.
class AudioClip {
public:
    struct Samples {
        int channels = 1;
        int rate = 0;
        /// Interleaved.
        std::vector<std::int16_t> values;
    };

    AudioClip() = default;
    /// The asset "sounds/<name>.wav", read once. A `FatalError` when it is missing or unreadable.
    static AudioClip Load(std::string_view name);
    /// No sound unless the bytes are a WAV file of 16-bit samples, mono or stereo.
    static AudioClip FromWav(std::string_view bytes);

    explicit operator bool() const { return _samples != nullptr; }
    /// In seconds.
    float Length() const;
    const std::shared_ptr<const Samples>& GetSamples() const { return _samples; }
    bool operator==(const AudioClip&) const = default;

private:
    std::shared_ptr<const Samples> _samples;
};
