/*
 * Prepares SVG text for the rasteriser by adding attributes to its tags. `Parse` restates
 * gradients, then reads the root's size, view box and border and remembers where the root's
 * attributes end. `Rasterize` puts the pixel size there in a copy of the text, so one document
 * serves for many scales.
 */
#include "engine/render/svg_document.h"

#include <cctype>

#include "engine/core/format.h"
#include "engine/render/image_codec.h"

namespace {

std::string_view Attribute(std::string_view tag, const std::string& name) {
    const std::string key = name + '=';
    // The name must follow white space, or `width` would be found in `stroke-width`. Starting at 1
    // keeps `tag[at - 1]` in range.
    for (std::size_t at = tag.find(key, 1); at != tag.npos; at = tag.find(key, at + 1)) {
        const std::string_view quoted = tag.substr(at + key.size());
        if (std::isspace(static_cast<unsigned char>(tag[at - 1])) && !quoted.empty()) {
            // The value runs to the next quote of the same kind as the first. Without one, `npos`
            // - 1 takes the rest of the tag.
            return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
        }
    }
    return {};
}

std::vector<float> Numbers(std::string_view attribute) {
    std::vector<float> numbers;
    for (const std::string& word :
         Split(ReplaceAll(ReplaceAll(std::string(attribute), "px", ""), ",", " "), ' ')) {
        // Words that do not parse are dropped, not counted as zero, so `Parse` checks that the
        // view box and border have exactly four numbers.
        if (const auto number = ParseDouble(word)) numbers.push_back(static_cast<float>(*number));
    }
    return numbers;
}

/// Where more attributes can be put on the tag that starts at `begin`. The reader lets the last of two
/// attributes with one name win.
std::size_t EndOfAttributes(std::string_view text, std::size_t begin) {
    const std::size_t end = text.find('>', begin);
    return end != text.npos && text[end - 1] == '/' ? end - 1 : end;
}

/// The reader takes a gradient's fractions of a shape (y2="1") for pixels, but understands percentages.
void RestateGradients(std::string& text, std::string_view opening) {
    for (std::size_t begin = text.find(opening); begin != text.npos; begin = text.find(opening, begin + 1)) {
        const std::size_t end = EndOfAttributes(text, begin);
        if (end == text.npos) return;
        // A copy, because the insertions below change `text`. They leave everything before `end`
        // in place, so `end` stays valid for each name.
        const std::string tag = text.substr(begin, end - begin);
        if (Attribute(tag, "gradientUnits") == "userSpaceOnUse") continue;
        for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
            if (const auto fraction = ParseDouble(Attribute(tag, name))) {
                text.insert(end, Format(R"( {0}="{1:0.###}%")", name, *fraction * 100));
            }
        }
    }
}

}  // namespace

std::optional<SvgDocument> SvgDocument::Parse(std::string text) {
    // Gradients are restated before `root` is taken, as inserting can move the buffer that `root`
    // views.
    RestateGradients(text, "<linearGradient");
    RestateGradients(text, "<radialGradient");
    const std::size_t begin = text.find("<svg");
    const std::size_t end = EndOfAttributes(text, begin);
    // Without an `<svg`, `begin` is `npos` and the search from there finds nothing, so this covers
    // a missing root as well as an unclosed one.
    if (end == text.npos) return std::nullopt;
    const std::string_view root = std::string_view(text).substr(begin, end - begin);
    const std::vector<float> width = Numbers(Attribute(root, "width"));
    const std::vector<float> height = Numbers(Attribute(root, "height"));
    const std::vector<float> viewBox = Numbers(Attribute(root, "viewBox"));
    const std::vector<float> border = Numbers(Attribute(root, "data-border"));

    SvgDocument document;
    document._rootEnd = end;
    document._hasViewBox = viewBox.size() == 4;
    if (document._hasViewBox) document._size = {viewBox[2], viewBox[3]};
    // Width and height override the view box only as a pair.
    if (!width.empty() && !height.empty()) document._size = {width[0], height[0]};
    if (border.size() == 4) document._border = {border[0], border[1], border[2], border[3]};
    // Written as a negation so that NaN is rejected too.
    if (!(document._size.x > 0 && document._size.y > 0)) return std::nullopt;
    document._text = std::move(text);
    return document;
}

Bitmap SvgDocument::Rasterize(float scale) const {
    const int width = std::max(1, RoundToInt(_size.x * scale));
    const int height = std::max(1, RoundToInt(_size.y * scale));
    // Each axis may stretch by itself: 10 by 3 at scale 1.2 becomes 12 by 4, not 3.6.
    std::string sizing = Format(R"( width="{0}" height="{1}" preserveAspectRatio="none")", width, height);
    // Without a view box, a new width and height would change the canvas but not scale the
    // drawing.
    if (!_hasViewBox) sizing += Format(R"( viewBox="0 0 {0} {1}")", _size.x, _size.y);
    std::optional<Bitmap> pixels = ImageCodec::RasterizeSvg(std::string(_text).insert(_rootEnd, sizing));
    // A failed rasterisation gives a bitmap of one pixel.
    return pixels ? std::move(*pixels) : Bitmap(1, 1);
}
