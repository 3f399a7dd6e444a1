/*
 * Turns JSON fields into points, colours, pictures and outlines, and reports a bad value through
 * the field that holds it. The code after each Fail call counts on that call not returning.
 * Outlines come from ReadRing, which takes path text through ReadPath and AppendCurve or makes a
 * circle. CheckShape then judges the finished polygon, so callers run it once the holes are in
 * place.
 */
#include "content/world/fields.h"

#include <sstream>

#include "engine/core/format.h"
#include "engine/platform/assets.h"

namespace {

constexpr int CircleCorners = 48;
/// A curve gets a corner for every so many of the picture's pixels.
constexpr float CurveStep = 22;

// Blends each control with its neighbour until one point is left. Controls at 0, 10 and 10 with t
// = 0.5 become 5 and 10, then 7.5. The list is taken by value because it is used up on the way.
Vec2 PointOnCurve(std::vector<Vec2> controls, float t) {
    for (; controls.size() > 1; controls.pop_back()) {
        for (std::size_t i = 0; i + 1 < controls.size(); ++i)
            controls[i] = Lerp(controls[i], controls[i + 1], t);
    }
    return controls.front();
}

// Leaves out the first control, which is already the last corner of the ring.
void AppendCurve(Ring& ring, const std::vector<Vec2>& controls) {
    float length = 0;
    for (std::size_t i = 1; i < controls.size(); ++i) length += glm::distance(controls[i - 1], controls[i]);
    // The length is that of the line through the controls: 100 pixels give round(4.55) = 5 steps,
    // so four corners between the ends. A straight line takes one step, and even a tiny curve
    // keeps one corner in between.
    const float steps = controls.size() == 2 ? 1 : std::max(2.0f, std::round(length / CurveStep));
    for (float step = 1; step < steps; ++step) ring.push_back(PointOnCurve(controls, step / steps));
    // Pushed as given, not computed, so that a path that returns to its start matches it exactly
    // in ReadPath.
    ring.push_back(controls.back());
}

Ring ReadPath(const JsonField& field) {
    // Blanks around the commands, so that the stream never takes one for part of a number.
    std::string text = ReplaceAll(field.As<std::string>(), ",", " ");
    for (const std::string command : {"M", "L", "Q", "C", "Z"})
        text = ReplaceAll(text, command, " " + command + " ");
    std::istringstream words(text);

    Ring ring;
    for (char command = 0; words >> command && command != 'Z';) {
        // The place in " LQC" is the number of points to read: 1 for L, 2 for Q, 3 for C. The
        // blank only shifts the count, since the stream skips blanks.
        const std::size_t points = command == 'M' ? 1 : std::string_view(" LQC").find(command);
        // The ring is empty only before the first M, so this demands an M at the start and refuses
        // a second one.
        if (points == std::string_view::npos || (command == 'M') != ring.empty()) {
            field.Fail("must be one figure, with M, L, Q, C or Z before each segment");
        }
        std::vector<Vec2> controls(points);
        for (Vec2& point : controls) {
            if (!(words >> point.x >> point.y)) field.Fail("has a segment with too few numbers");
        }
        // A segment starts where the last one ended. After M there is no such point, which leaves
        // a single control.
        if (!ring.empty()) controls.insert(controls.begin(), ring.back());
        controls.size() == 1 ? ring.push_back(controls.front()) : AppendCurve(ring, controls);
    }
    // The ring closes by itself, so a path that ends on its start would have that corner twice.
    if (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
    return ring;
}

// Each edge must have the other's ends strictly on both sides. Edges that only touch or share a
// corner give a product of 0 and pass, as does an edge compared with itself in CheckShape.
bool EdgesCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return Cross(b - a, c - a) * Cross(b - a, d - a) < 0 && Cross(d - c, a - c) * Cross(d - c, b - c) < 0;
}

}  // namespace

Vec2 ReadPoint(const JsonField& field) {
    const std::vector<JsonField> parts = field.Items(2);
    return {parts[0].As<float>(), parts[1].As<float>()};
}

std::vector<Vec2> ReadPoints(const JsonField& field, std::size_t atLeast) {
    std::vector<Vec2> points;
    for (const JsonField& item : field.Items()) {
        const Vec2 point = ReadPoint(item);
        // Two equal neighbours would make a stretch without direction, and in an obstacle's bar
        // they would read as a disc.
        if (!points.empty() && point == points.back()) item.Fail("repeats the point before it");
        points.push_back(point);
    }
    if (points.size() < atLeast) field.Fail(Format("must have at least {0} points", atLeast));
    return points;
}

float ReadPositive(const JsonField& field) {
    const float value = field.As<float>();
    // Written as a negation so that NaN fails too.
    if (!(value > 0)) field.Fail("must be above 0");
    return value;
}

float ReadPositive(const JsonField& object, std::string_view key, float fallback) {
    const std::optional<JsonField> member = object.Find(key);
    return member ? ReadPositive(*member) : fallback;
}

Color ReadColor(const JsonField& field) {
    const std::optional<Color> color = Color::Parse(field.As<std::string>());
    if (!color) field.Fail("must be a colour such as \"#ffc93c\"");
    return *color;
}

Gradient ReadGradient(const JsonField& field) {
    std::vector<Color> colors;
    for (const JsonField& item : SomeItems(field)) colors.push_back(ReadColor(item));
    if (colors.size() > Gradient::MaxColors)
        field.Fail(Format("must have at most {0} colours", Gradient::MaxColors));
    return Gradient(colors);
}

Sprite ReadPicture(const JsonField& field) {
    const std::string name = field.As<std::string>();
    if (!Sprite::Exists(name)) field.Fail("must name a picture in the assets folder");
    return Sprite::Load(name);
}

Ring ReadRing(const JsonField& field) {
    if (field.Is<std::string>()) {
        Ring ring = ReadPath(field);
        if (ring.size() < 3) field.Fail("must have at least 3 points");
        return ring;
    }
    const std::vector<JsonField> circle = field.Items(3);
    return Polygon::Regular(ReadPositive(circle[2]), CircleCorners,
                            {circle[0].As<float>(), circle[1].As<float>()})
        .outline;
}

void CheckShape(const JsonField& field, const Polygon& shape) {
    shape.ForEachEdge([&](Vec2 a, Vec2 b) {
        shape.ForEachEdge([&](Vec2 c, Vec2 d) {
            if (EdgesCross(a, b, c, d)) field.Fail("has edges that cross");
        });
    });
    // Only the first corner of each hole is tested.
    for (const Ring& hole : shape.holes) {
        if (!Encloses(shape.outline, hole.front())) field.Fail("must enclose its holes");
    }
    // Catches corners that all lie on one line, which the crossing test lets through.
    if (!(shape.Area() > 0)) field.Fail("must enclose an area");
}

std::vector<JsonField> SomeItems(const JsonField& field) {
    std::vector<JsonField> items = field.Items();
    if (items.empty()) field.Fail("must not be empty");
    return items;
}

// A missing list reads as an empty one, so callers can loop without asking.
std::vector<JsonField> ItemsOf(const JsonField& object, std::string_view key) {
    const std::optional<JsonField> list = object.Find(key);
    return list ? list->Items() : std::vector<JsonField>();
}

JsonField OpenNamed(const JsonField& field, std::string_view folder) {
    const std::string file = Format("{0}/{1}.json", folder, field.As<std::string>());
    if (!Assets::Exists(file)) field.Fail(Format("must name a file in assets/{0}", folder));
    return JsonField::LoadAsset(file);
}
