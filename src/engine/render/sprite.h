#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

/// The margins that keep their size when a sliced picture is stretched, in the sprite's own pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A picture: a cheap value, empty by default. Drawing with an empty sprite gives plain colour.
/// Texture coordinates run over it from (0, 0) at the bottom left to (1, 1).
class Sprite {
public:
    /// Whether to wait while a large picture is rasterised, or to make do with a coarser one for the few
    /// frames that this takes on another thread.
    enum class Wait { Yes, No };

    Sprite() = default;
    /// The whole of a texture; empty for null.
    explicit Sprite(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {}

    /// The SVG or PNG asset of this name ("art/ui/coin"), cached for the process. An SVG is rasterised
    /// only when drawn, at the size it is shown at. A missing or damaged asset is a `FatalError`.
    static Sprite Load(std::string_view name);
    static bool Exists(std::string_view name);
    /// From the text of an SVG file; empty when its root gives no size.
    static Sprite FromSvg(std::string svg);

    explicit operator bool() const { return _texture || _source; }
    bool operator==(const Sprite&) const = default;

    /// The resource name; empty unless loaded by one.
    const std::string& Name() const;
    /// The size it was drawn at, in its own pixels; zero when empty.
    Vec2 Size() const;
    /// From `data-border="left bottom right top"` on the SVG's root.
    SpriteBorder Border() const;

    /// Frees the large rasters of loaded sprites that have not been drawn since the last few calls. The
    /// engine calls it at every scene load.
    static void ReleaseUnused();
    /// A texture that is crisp at `scale` real pixels to one of its own; null when empty.
    std::shared_ptr<Texture> TextureAt(float scale, Wait wait = Wait::Yes) const;

private:
    struct Source;
    static std::map<std::string, Sprite, std::less<>>& Loaded();

    /// Null for an SVG.
    std::shared_ptr<Texture> _texture;
    /// Null for a bare texture.
    std::shared_ptr<Source> _source;
};
