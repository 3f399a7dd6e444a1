#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

/// Picture files to and from pixels.
namespace ImageCodec {

/// A PNG or JPEG; empty for anything else, or when it claims more than 4096 pixels a side.
std::optional<Bitmap> Decode(std::string_view fileBytes);
/// At the size that the SVG's root gives.
std::optional<Bitmap> RasterizeSvg(std::string_view svg);
/// For opaque pictures.
std::string EncodePng(const Bitmap& pixels);

}  // namespace ImageCodec
