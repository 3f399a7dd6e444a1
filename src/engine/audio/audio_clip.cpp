/*
 * Turns WAV data into shared, immutable samples through SDL. Load keeps what it has read by name
 * for the rest of the program, so later calls get a copy that shares the samples.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>
#include <map>
#include <string>

#include <SDL_audio.h>

#include "engine/core/failures.h"
#include "engine/core/format.h"
#include "engine/platform/assets.h"

AudioClip AudioClip::Load(std::string_view name) {
    static std::map<std::string, AudioClip, std::less<>> loaded;
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;

    const std::string asset = Format("sounds/{0}.wav", name);
    const AudioClip clip = FromWav(Assets::Read(asset));
    if (!clip)
        throw FatalError(Format("Cannot play the asset \"{0}\": save it as a 16-bit WAV file.", asset));
    loaded.emplace(name, clip);
    return clip;
}

AudioClip AudioClip::FromWav(std::string_view bytes) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 has SDL close the file, also when loading fails, so no path here needs to.
    if (!SDL_LoadWAV_RW(file, 1, &format, &data, &size)) return {};
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, SDL_FreeWAV);
    // Refusing empty data keeps the length of a loaded clip above 0, which looping voices need to
    // wrap their position.
    if (format.format != AUDIO_S16SYS || format.channels > 2 || size == 0) return {};

    Samples samples{format.channels, format.freq, std::vector<std::int16_t>(size / sizeof(std::int16_t))};
    std::memcpy(samples.values.data(), data, samples.values.size() * sizeof(std::int16_t));
    AudioClip clip;
    clip._samples = std::make_shared<const Samples>(std::move(samples));
    return clip;
}

float AudioClip::Length() const {
    if (!_samples) return 0;
    // Values count both channels: 88200 of them in stereo at a rate of 44100 last 1 second.
    return static_cast<float>(_samples->values.size()) /
           static_cast<float>(_samples->channels * _samples->rate);
}
