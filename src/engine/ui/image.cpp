/*
 * Turns a picture, its fill and its shading into geometry. Draw skips what cannot be seen, then
 * sends a bordered sprite to the list as a sliced picture and the rest through Graphic::Draw,
 * which calls back into OnPopulateMesh. Both ways share Area and StraightFill, so a fill covers
 * the same part of the rectangle in each.
 */
#include "engine/ui/image.h"

namespace {

// Fills are worked out over the unit square.

bool IsRound(FillMethod method) {
    return method == FillMethod::Clockwise || method == FillMethod::Anticlockwise;
}

Rect StraightFill(FillMethod method, float amount) {
    switch (method) {
        case FillMethod::FromRight: return {{1 - amount, 0}, {1, 1}};
        case FillMethod::FromBottom: return {{0, 0}, {1, amount}};
        case FillMethod::FromTop: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {amount, 1}};
    }
}

/// The centre, then the points on the edge that a hand sweeps past.
std::vector<Vec2> RoundFill(FillMethod method, float amount) {
    const float turn = method == FillMethod::Clockwise ? -1 : 1;
    const auto edgeAt = [turn](float swept) {
        const Vec2 direction = DirectionOf(90 + turn * swept);
        // Dividing by the larger component pushes the direction out from the unit circle to the
        // edge of the square.
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    std::vector<Vec2> fan{Vec2(0.5f), edgeAt(0)};
    // Corners lie at 45, 135, 225 and 315 degrees of sweep. A clockwise quarter gives the centre,
    // (0.5, 1), (1, 1) and (1, 0.5), hence two triangles.
    for (float corner = 45; corner < amount * 360; corner += 90) fan.push_back(edgeAt(corner));
    fan.push_back(edgeAt(amount * 360));
    return fan;
}

Rect PartOf(const Rect& area, const Rect& fractions) {
    return {area.min + area.Size() * fractions.min, area.min + area.Size() * fractions.max};
}

}  // namespace

Rect Image::Area() const {
    const Rect rect = GetRect().LocalRect();
    if (!keepAspect || !ShownSprite()) return rect;
    const Vec2 ratios = rect.Size() / ShownSprite().Size();
    // The smaller ratio makes both sides fit: a 50 by 50 sprite in a 200 by 100 rectangle has
    // ratios 4 and 2, and is shown at 100 by 100.
    const Vec2 half = ShownSprite().Size() * std::min(ratios.x, ratios.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

void Image::OnPopulateMesh(UiMesh& mesh) const {
    const Rect area = Area();
    mesh.sprite = ShownSprite();
    if (IsRound(fillMethod) && _fillAmount < 1) {
        const std::vector<Vec2> fan = RoundFill(fillMethod, _fillAmount);
        for (const Vec2& uv : fan) mesh.AddVertex(area.min + area.Size() * uv, color, uv);
        for (int i = 2; i < std::ssize(fan); ++i) mesh.AddTriangle(0, i - 1, i);
        mesh.smooth = true;
    } else {
        const Rect uv = StraightFill(fillMethod, _fillAmount);
        mesh.AddQuad(PartOf(area, uv), color, uv);
        const bool upright = GetNode().LocalToWorld()[0].y == 0;
        mesh.smooth = !mesh.sprite && !upright;
    }
    if (!bottomColor) return;
    const Color bottom = bottomColor->WithAlpha(bottomColor->a * color.a);
    // The uv runs over the whole picture, so a partly filled image shows its part of the full
    // gradient, not a squeezed one.
    for (Vertex& vertex : mesh.vertices) vertex.color = Lerp(bottom, color, vertex.uv.y);
}

void Image::Draw(DrawList& list, const Mat4& transform, Color tint) const {
    if (color.a <= 0 || _fillAmount == 0 || GetRect().LocalRect().IsEmpty()) return;
    const Sprite& shown = ShownSprite();
    if (!shown || shown.Border() == SpriteBorder{} || keepAspect || IsRound(fillMethod)) {
        Graphic::Draw(list, transform, tint);
        return;
    }
    list.SetTransform(transform);
    list.AddSliced({.sprite = shown, .color = color * tint},
                   PartOf(Area(), StraightFill(fillMethod, _fillAmount)), borderScale);
}
