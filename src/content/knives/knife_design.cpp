/*
 * Reads a knife's flat parts from JSON and turns them into a mesh and an SVG picture. The
 * constructor reads and sorts the parts and takes the bounds of the whole knife; Model and Picture
 * then work from that state without changing it. Both keep the file's units until a final scaling.
 */
#include "content/knives/knife_design.h"

#include <fmt/format.h>
#include <glm/ext/matrix_transform.hpp>

#include "content/theme/palette.h"
#include "content/world/fields.h"
#include "engine/core/format.h"

namespace {

/// A knife of 1000 is four world units long.
constexpr float WorldScale = 0.004f;
constexpr int PictureSide = 160;
/// Clockwise from upright.
constexpr float PictureLean = 45;
// In the file's units, not pixels, since it is added before scaling.
constexpr float PictureMargin = 16;

// Expects channels from 0 to 1, so that each gives two hex digits; 0.2 becomes 33. Alpha is
// dropped.
std::string SvgColor(Color color) {
    return fmt::format("#{:02x}{:02x}{:02x}", RoundToInt(color.r * 255), RoundToInt(color.g * 255),
                       RoundToInt(color.b * 255));
}

std::string SvgPoints(const Ring& ring) {
    std::string text;
    for (const Vec2& point : ring) text += Format("{0:0.#},{1:0.#} ", point.x, point.y);
    return text;
}

// The same turn as SVG's rotate, needed here to learn the bounds beforehand. With y running down,
// a tip at (0, -500) goes to about (354, -354), up and to the right.
Vec2 Leaned(Vec2 point) {
    const Vec2 turn = DirectionOf(PictureLean);
    return {point.x * turn.x - point.y * turn.y, point.x * turn.y + point.y * turn.x};
}

}  // namespace

KnifeDesign::KnifeDesign(const JsonField& parts) {
    Ring corners;
    for (const JsonField& item : SomeItems(parts)) {
        const Part& part = _parts.emplace_back(ReadPart(item));
        corners.insert(corners.end(), part.outline.begin(), part.outline.end());
    }
    // Stable, so parts of equal depth keep the file's order and the later one is drawn in front.
    std::ranges::stable_sort(_parts, {}, &Part::depth);
    _bounds = BoundsOf(corners);
}

KnifeDesign::Part KnifeDesign::ReadPart(const JsonField& field) {
    field.AllowOnly({"outline", "colors", "depth", "bevel"});
    const std::vector<JsonField> colors = SomeItems(field["colors"]);
    if (colors.size() > 2) field["colors"].Fail("must have one or two colours");
    // With a single colour, front() and back() are the same entry and the part has no gradient.
    const Part part{.outline = ReadRing(field["outline"]),
                    .left = ReadColor(colors.front()),
                    .right = ReadColor(colors.back()),
                    .depth = ReadPositive(field["depth"]),
                    .bevel = ReadPositive(field, "bevel", 0)};
    CheckShape(field["outline"], {part.outline});
    return part;
}

Mesh KnifeDesign::Model() const {
    Mesh model;
    for (const Part& part : _parts) {
        Ring outline;
        // The centre is the whole knife's, which keeps the parts in place relative to each other.
        // The flip turns y upwards: with bounds from 0 to 1000, a tip at y 0 goes to 500, and
        // after scaling to 2 world units.
        for (const Vec2& point : part.outline) outline.push_back((point - _bounds.Center()) * Vec2(1, -1));
        Mesh mesh = Meshes::Extruded(outline, part.depth, part.bevel);
        for (const Vec2& uv : mesh.uvs) mesh.colors.push_back(Lerp(part.left, part.right, uv.x));
        model.Append(mesh, glm::scale(Mat4(1), Vec3(WorldScale)));
    }
    return model;
}

Sprite KnifeDesign::Picture() const {
    Ring corners;
    std::string shapes;
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        const Part& part = _parts[i];
        const Rect bounds = BoundsOf(part.outline);
        // The gradient runs across the part's own width, in coordinates that turn with the knife.
        // The polygon's literal has a delimiter of its own because its url ends in a bracket and a
        // quote.
        shapes += Format(
            R"(<linearGradient id="p{0}" gradientUnits="userSpaceOnUse" x1="{1}" y1="0" x2="{2}" y2="0">)"
            R"(<stop offset="0" stop-color="{3}"/><stop offset="1" stop-color="{4}"/></linearGradient>)",
            i, bounds.min.x, bounds.max.x, SvgColor(part.left), SvgColor(part.right));
        // A darker rim stands for the bevel.
        shapes += Format(R"svg(<polygon points="{0}" fill="url(#p{1})" stroke="{2}" stroke-width="{3}" )svg"
                         R"(stroke-linejoin="round"/>)",
                         SvgPoints(part.outline), i, SvgColor(Lerp(part.right, Palette::Ink, 0.4f)),
                         part.bevel > 0 ? 10 : 0);
        for (const Vec2& point : part.outline) corners.push_back(Leaned(point));
    }

    const Rect leaned = BoundsOf(corners);
    // The bounds leave out the rim, which reaches 5 beyond an outline and so fits into the margin.
    const float side = std::max(leaned.Width(), leaned.Height()) + 2 * PictureMargin;
    // SVG applies the transforms from right to left, so this shift is in unscaled units. Leaned
    // bounds of x 100 to 800 and y -300 to 300 give a side of 732 and a shift of (-84, 366), which
    // puts the left end at 16, or 3.5 pixels.
    const Vec2 shift = side / 2 - leaned.Center();
    return Sprite::FromSvg(
        Format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)"
               R"svg(<g transform="scale({1}) translate({2} {3}) rotate({4})">{5}</g></svg>)svg",
               PictureSide, PictureSide / side, shift.x, shift.y, PictureLean, shapes));
}
