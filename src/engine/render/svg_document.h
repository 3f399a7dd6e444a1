#pragma once

#include <optional>
#include <string>

#include "engine/render/sprite.h"

/// The text of an SVG file and what its root element says.
class SvgDocument {
public:
    /// Empty when there is no root with a size or a view box.
    static std::optional<SvgDocument> Parse(std::string text);

    Vec2 Size() const { return _size; }
    SpriteBorder Border() const { return _border; }
    /// Fills a whole number of pixels exactly, so that art which reaches its edge has no pale last row.
    Bitmap Rasterize(float scale) const;

private:
    std::string _text;
    /// Where more attributes can be put on the root.
    std::size_t _rootEnd = 0;
    bool _hasViewBox = false;
    Vec2 _size;
    SpriteBorder _border;
};
