/*
 * Keeps a picture's pixels in memory with what drawing needs to know about them: their opacity,
 * whether they may share an atlas, and a version that rises with each SetPixels. Opacity is worked
 * out in the constructor and again in SetPixels, so any new way to change `_pixels` must refresh
 * it too. A target has a size but no bytes.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include "engine/render/image_codec.h"
#include "engine/render/texture_survey.h"

namespace {

constexpr int LargestPackedSide = 800;

bool AllOpaque(const Bitmap& pixels) {
    for (std::size_t alpha = 3; alpha < pixels.bytes.size(); alpha += Bitmap::BytesPerPixel) {
        if (pixels.bytes[alpha] != 255) return false;
    }
    // Without bytes nothing vouches for opacity, so a target counts as not opaque.
    return !pixels.bytes.empty();
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), bytes(static_cast<std::size_t>(width) * height * BytesPerPixel) {}

Color Bitmap::At(int x, int y) const {
    const std::size_t first = (static_cast<std::size_t>(y) * width + x) * BytesPerPixel;
    const auto channel = [&](int c) { return static_cast<float>(bytes.at(first + c)) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

Texture::Texture(Bitmap pixels, Usage usage)
    : _pixels(std::move(pixels)), _usage(usage), _opaque(AllOpaque(_pixels)) {}

std::shared_ptr<Texture> Texture::MakeTarget(int width, int height) {
    Bitmap sizeOnly;
    sizeOnly.width = width;
    sizeOnly.height = height;
    return std::make_shared<Texture>(std::move(sizeOnly), Usage::Target);
}

std::shared_ptr<Texture> Texture::Decode(std::string_view fileBytes) {
    std::optional<Bitmap> pixels = ImageCodec::Decode(fileBytes);
    return pixels ? std::make_shared<Texture>(std::move(*pixels)) : nullptr;
}

bool Texture::FitsAtlas() const {
    return _usage == Usage::Fixed && !_pixels.bytes.empty() &&
           std::max(Width(), Height()) <= LargestPackedSide;
}

const TextureSurvey* Texture::Survey() const {
    if (_usage != Usage::Fixed || _pixels.bytes.empty()) return nullptr;
    // Built once and kept. SetPixels can leave it in place, because it ends the Fixed usage that
    // the check above demands.
    if (!_survey) _survey = std::make_shared<TextureSurvey>(_pixels);
    return _survey.get();
}

void Texture::SetPixels(Bitmap pixels) {
    _pixels = std::move(pixels);
    _usage = Usage::Streamed;
    _opaque = AllOpaque(_pixels);
    ++_version;
}
