#pragma once

#include <memory>
#include <string_view>

#include "engine/render/texture.h"

/// The pictures of an Ogg file whose first stream is Theora video.
class TheoraStream {
public:
    /// Reads the file's structure and decodes nothing yet. Null when it holds no video.
    static std::unique_ptr<TheoraStream> Open(std::string_view bytes);
    ~TheoraStream();

    float Seconds() const;
    /// The frame on show at a moment; the last one after the end.
    int FrameAt(float seconds) const;

    /// Frames must be asked for in rising order.
    Bitmap Decode(int frame);

private:
    struct Decoder;

    TheoraStream();

    std::unique_ptr<Decoder> _decoder;
};
