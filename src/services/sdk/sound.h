#pragma once

#include <optional>

#include "engine/audio/audio.h"

namespace Qm {

/// Silences the game for the length of an advert.
class Sound {
public:
    /// Muting twice keeps the state from before the first time.
    static void SoundMute() {
        if (!_wasPaused) _wasPaused = Audio::IsPaused();
        Audio::SetPaused(true);
    }

    static void SoundOpen() {
        if (_wasPaused) Audio::SetPaused(*_wasPaused);
        _wasPaused.reset();
    }

private:
    static inline std::optional<bool> _wasPaused;
};

}  // namespace Qm
