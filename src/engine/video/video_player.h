#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

class Texture;
class TheoraStream;

/// Plays a silent Ogg Theora video once, in unscaled time. Pictures are decoded only when asked for.
class VideoPlayer : public Component {
public:
    /// An asset name such as "video/splash.ogv".
    std::string video;

    Signal<> onStarted;
    Signal<> onEnded;

    /// From the start. A video that cannot be read is a `FatalError`.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    /// Seconds played.
    float Position() const { return _position; }

    /// The picture for this moment, which stays after the end. Empty before `Play`.
    std::shared_ptr<Texture> Picture();

private:
    void OnFrame() override;
    void OnDisable() override { Stop(); }

    std::shared_ptr<TheoraStream> _stream;
    std::shared_ptr<Texture> _texture;
    int _shownFrame = -1;
    float _position = 0;
    bool _playing = false;
};
