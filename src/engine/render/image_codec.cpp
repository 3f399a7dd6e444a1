/*
 * Decodes PNG, JPEG and SVG bytes through SDL_image into bitmaps whose colours are multiplied by
 * alpha, and writes bitmaps as PNG. Decode reads the headers itself and hands over only a file
 * whose stated size is within the limit. Premultiplied then takes over the loaded surface,
 * converts it to RGBA if need be and copies its pixels. A picture that does not load comes back
 * empty, whereas EncodePng throws.
 */
#include "engine/render/image_codec.h"

#include <stdexcept>

#include <SDL_image.h>

namespace {

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

constexpr std::uint32_t MaxSide = 4096;

// The stream reads the caller's bytes in place, so they must outlive it.
Stream Reading(std::string_view bytes) {
    return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

std::optional<Bitmap> Premultiplied(Surface surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // A failed load or conversion arrives here as null.
    if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    std::uint8_t* out = bitmap.bytes.data();
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are found by the pitch, since SDL may pad them beyond their width.
        const auto* in = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < bitmap.width; ++x, in += Bitmap::BytesPerPixel, out += Bitmap::BytesPerPixel) {
            // Adding 127 rounds to the nearest: 101 at alpha 128 gives 13055 / 255 = 51, where
            // plain division would give 50.
            for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>((in[c] * in[3] + 127) / 255);
            out[3] = in[3];
        }
    }
    return bitmap;
}

/// Bytes past the end read as 0.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + length; ++i) {
        value = value << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0);
    }
    return value;
}

/// SDL's reader does not notice the end of the data, so a file must be seen to have its last chunk.
bool IsWholePng(std::string_view bytes) {
    constexpr std::size_t Signature = 8;
    constexpr std::size_t ChunkFrame = 12;
    // Length, type and checksum take 12 bytes around a chunk's data, so a first chunk at 8 with 13
    // bytes of data leads to 33.
    for (std::size_t at = Signature; at + ChunkFrame <= bytes.size();
         at += ChunkFrame + BigEndian(bytes, at, 4)) {
        if (bytes.substr(at + 4, 4) == "IEND") return true;
    }
    return false;
}

// A small download can claim a huge picture, so the size is read before anything is allocated.

bool IsModestPng(std::string_view bytes) {
    // The width is at 16 and the height at 20, behind the signature and the first chunk's length
    // and type.
    return bytes.starts_with("\x89PNG") && BigEndian(bytes, 16, 4) <= MaxSide &&
           BigEndian(bytes, 20, 4) <= MaxSide;
}

bool IsModestJpeg(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8")) return false;
    // A segment's length counts its own two bytes but not the marker: a length of 16 at offset 2
    // leads to 20. Each step is at least 2, so the walk ends.
    for (std::size_t at = 2; at < bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = BigEndian(bytes, at, 2);
        const bool startsFrame = marker >= 0xffc0 && marker <= 0xffc2;
        // Height and width come after the marker, the length and one byte of precision.
        if (startsFrame)
            return BigEndian(bytes, at + 5, 2) <= MaxSide && BigEndian(bytes, at + 7, 2) <= MaxSide;
    }
    return false;
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of items, not bytes; a smaller one would mean a failed write.
    return count;
}

}  // namespace

std::optional<Bitmap> ImageCodec::Decode(std::string_view fileBytes) {
    if (IsModestPng(fileBytes) && IsWholePng(fileBytes)) {
        return Premultiplied(Surface(IMG_LoadPNG_RW(Reading(fileBytes).get())));
    }
    if (IsModestJpeg(fileBytes)) return Premultiplied(Surface(IMG_LoadJPG_RW(Reading(fileBytes).get())));
    return std::nullopt;
}

std::optional<Bitmap> ImageCodec::RasterizeSvg(std::string_view svg) {
    return Premultiplied(Surface(IMG_LoadSVG_RW(Reading(svg).get())));
}

// The colours are written as they are, multiplied by alpha, whereas PNG's are not; the two agree
// only at alpha 255.
std::string ImageCodec::EncodePng(const Bitmap& pixels) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels.bytes.data()), pixels.width, pixels.height, 32,
        pixels.width * Bitmap::BytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    std::string file;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &file;
    // The 0 keeps SDL from closing the stream, which is a local variable without a close function.
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) throw std::runtime_error(SDL_GetError());
    return file;
}
