/*
 * Sets a material's colours by exact name, creating the channel colours when one is first set.
 */
#include "engine/render/material.h"

#include <stdexcept>

#include "engine/core/format.h"

namespace {

constexpr std::string_view MainColor = "_Color";
constexpr std::array<std::string_view, 3> ChannelNames{"_ColorR", "_ColorG", "_ColorB"};
// With pure red, green and blue a mask shows as itself, so setting one channel leaves the other
// two looking unchanged.
constexpr std::array<Color, 3> OwnChannels{Color{1, 0, 0}, Color{0, 1, 0}, Color{0, 0, 1}};

std::size_t ChannelOf(std::string_view name) {
    for (std::size_t channel = 0; channel < ChannelNames.size(); ++channel) {
        if (ChannelNames[channel] == name) return channel;
    }
    throw std::invalid_argument(Format("A material has no colour \"{0}\"", name));
}

}  // namespace

void Material::SetColor(std::string_view name, Color value) {
    if (name == MainColor) {
        color = value;
        return;
    }
    // Looked up first, so that an unknown name throws before `channelColors` is filled in.
    const std::size_t channel = ChannelOf(name);
    if (!channelColors) channelColors = OwnChannels;
    (*channelColors)[channel] = value;
}
