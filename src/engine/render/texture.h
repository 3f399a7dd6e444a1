#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"

/// Pixels in memory: four bytes each (red, green, blue, premultiplied alpha), rows from the top.
struct Bitmap {
    static constexpr int BytesPerPixel = 4;

    Bitmap() = default;
    /// Transparent all over.
    Bitmap(int width, int height);

    /// `y` counts from the top.
    Color At(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

class TextureSurvey;

/// A picture for the graphics card. It needs no GL context: it is uploaded when first drawn.
class Texture : public Tracked {
public:
    enum class Usage {
        /// Never changes, so it can share an atlas with others.
        Fixed,
        /// Replaced often, like the frames of a video.
        Streamed,
        /// Drawn by a camera; its pixels exist on the graphics card only.
        Target,
    };

    explicit Texture(Bitmap pixels, Usage usage = Usage::Fixed);
    /// For `Camera::targetTexture`.
    static std::shared_ptr<Texture> MakeTarget(int width, int height);
    /// From the bytes of a PNG or JPEG file; null when they are neither, damaged or absurdly large.
    static std::shared_ptr<Texture> Decode(std::string_view fileBytes);

    int Width() const { return _pixels.width; }
    int Height() const { return _pixels.height; }
    Usage GetUsage() const { return _usage; }
    /// Fixed, and small enough to share a page with others.
    bool FitsAtlas() const;
    const Bitmap& Pixels() const { return _pixels; }
    bool IsOpaque() const { return _opaque; }
    /// Made when first asked for. Null unless the texture is `Fixed`.
    const TextureSurvey* Survey() const;
    /// The texture counts as `Streamed` from then on.
    void SetPixels(Bitmap pixels);
    /// Changes with the pixels.
    std::uint32_t Version() const { return _version; }

private:
    Bitmap _pixels;
    Usage _usage;
    bool _opaque;
    std::uint32_t _version = 0;
    mutable std::shared_ptr<const TextureSurvey> _survey;
};
