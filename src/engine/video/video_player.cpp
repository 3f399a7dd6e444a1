/*
 * Advances a clock each frame and leaves decoding to `Picture`, which skips frames nobody asked to
 * see. Each `Play` opens a new stream, since decoding cannot go back.
 */
#include "engine/video/video_player.h"

#include "engine/core/failures.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/platform/assets.h"
#include "engine/render/texture.h"
#include "engine/video/theora_stream.h"

void VideoPlayer::Play() {
    _stream = TheoraStream::Open(Assets::Read(video));
    if (!_stream) throw FatalError(Format("Cannot play the asset \"{0}\": save it as Ogg Theora.", video));
    _shownFrame = -1;
    _position = 0;
    _playing = true;
    onStarted();
}

void VideoPlayer::Stop() {
    _playing = false;
}

std::shared_ptr<Texture> VideoPlayer::Picture() {
    // `_shownFrame` starts at -1, which no frame matches, so the first call decodes.
    if (!_stream || _stream->FrameAt(_position) == _shownFrame) return _texture;
    _shownFrame = _stream->FrameAt(_position);
    if (!_texture) _texture = std::make_shared<Texture>(Bitmap(), Texture::Usage::Streamed);
    _texture->SetPixels(_stream->Decode(_shownFrame));
    return _texture;
}

void VideoPlayer::OnFrame() {
    if (!_playing) return;
    _position = std::min(_position + Time::UnscaledDelta(), _stream->Seconds());
    if (_position < _stream->Seconds()) return;
    // Cleared before the signal, so that a listener may call `Play` again.
    _playing = false;
    onEnded();
}
