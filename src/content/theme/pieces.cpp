/*
 * Builds the pieces of the interface as child nodes: Group places a new node by its spot, and the
 * other functions give it an image, a label or further pieces. Plates and pictures go through
 * AddImage, which lets the pointer through, so a piece that must stop it either sets `hitTarget`
 * again or adds its image directly. Corner radii and the text size of a badge are worked out once,
 * from the rectangle as it is while building, so a later resize does not change them.
 */
#include "content/theme/pieces.h"

#include "content/theme/motion.h"
#include "engine/core/format.h"
#include "engine/tween/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_tester.h"

namespace {

/// The corner radius in "ui/round" and "ui/shadow".
constexpr float ArtRadius = 62;

class RayFan : public Graphic {
public:
    void OnPopulateMesh(UiMesh& mesh) const override {
        constexpr int rays = 14;
        const Rect area = GetRect().LocalRect();
        for (int ray = 0; ray < rays; ++ray) {
            // Ray 1 runs from 25.7 to 38.6 degrees: half of its share of 360 / 14 is filled and
            // the rest stays a gap. Scaling by the area's size puts the tips on an ellipse that
            // touches the rectangle's sides.
            const auto tip = [&](float turn) {
                return area.Center() + DirectionOf((ray + turn) * 360 / rays) * area.Size() / 2.0f;
            };
            mesh.AddVertex(area.Center(), color);
            mesh.AddVertex(tip(0), color.WithAlpha(0));
            mesh.AddVertex(tip(0.5f), color.WithAlpha(0));
            // Each ray adds three vertices of its own, so ray 2 uses 6, 7 and 8.
            mesh.AddTriangle(3 * ray, 3 * ray + 1, 3 * ray + 2);
        }
    }
};

Image& AddImage(Node& node, std::string_view art, Color tint) {
    Image& image = node.Add<Image>(Sprite::Load(Format("art/{0}", art)), tint);
    image.hitTarget = false;
    return image;
}

}  // namespace

namespace Theme {

// Green weighs most and blue least: white gives 1 and is light, pure green gives 0.6 and is not.
bool IsLight(Color color) {
    return 0.3f * color.r + 0.6f * color.g + 0.1f * color.b > 0.72f;
}

Node& MakeCanvas(Node& node, int order) {
    Canvas& canvas = node.Add<Canvas>();
    canvas.sortingOrder = order;
    canvas.overrideSorting = true;
    canvas.SetReferenceResolution(ReferenceSize);
    node.Add<HitTester>();
    return node;
}

Node& Group(Node& parent, std::string name, const Spot& spot) {
    Node& node = parent.AddChild(std::move(name));
    UiRect::Of(node).SetAnchors(spot.anchorMin, spot.anchorMax).SetOffsets(spot.offsetMin, spot.offsetMax);
    return node;
}

Image& Picture(Node& parent, std::string name, std::string_view art, const Spot& spot, Color tint) {
    Image& image = AddImage(Group(parent, std::move(name), spot), art, tint);
    image.keepAspect = true;
    return image;
}

Image& Plate(Node& parent, std::string name, const Spot& spot, Color color, float radius) {
    Image& image = AddImage(Group(parent, std::move(name), spot), "ui/round", color);
    const Vec2 size = image.GetRect().Size();
    // A radius of 24 scales the art's border by 24 / 62, about 0.39. A pill of 100 by 56 takes
    // half its shorter side, 28, and so about 0.45.
    image.borderScale = (radius == Pill ? std::min(size.x, size.y) / 2 : radius) / ArtRadius;
    return image;
}

Node& Card(Node& parent, std::string name, const Spot& spot, Color color, float radius) {
    Node& card = Group(parent, std::move(name), spot);
    // Negative margins let the shadow reach out beyond the card.
    AddImage(Group(card, "Shadow", Fill({-22, -22, -6, -40})), "ui/shadow", Palette::Ink.WithAlpha(0.22f));
    // Margins of 9 and -9 shift the lip down without changing its height, so 9 units of it show
    // below the face.
    Plate(card, "Lip", Fill({.top = 9, .bottom = -9}), Lerp(color, Palette::Lip(color), 0.8f), radius);
    // Of the three children only the face takes the pointer; a press on the visible strip of the
    // lip goes through.
    Plate(card, "Face", Fill(), color, radius).hitTarget = true;
    return card;
}

Image& Dim(Node& parent, std::string name) {
    return Group(parent, std::move(name)).Add<Image>(Color::Hex(0x14152b, 0.72f));
}

Image& Backdrop(Node& parent, std::string name, Color top, Color bottom) {
    Image& image = Group(parent, std::move(name)).Add<Image>(top);
    image.bottomColor = bottom;
    return image;
}

Node& Rays(Node& parent, std::string name, const Spot& spot, Color color) {
    Node& node = Group(parent, std::move(name), spot);
    RayFan& fan = node.Add<RayFan>();
    fan.color = color;
    fan.hitTarget = false;
    // At 40 seconds a turn the fan moves 9 degrees a second. The clip sets this node's angle, so
    // nobody else should.
    return Spin(node, 40);
}

Label& Text(Node& parent, std::string name, std::string text, const Spot& spot, float size, Color color) {
    return Group(parent, std::move(name), spot)
        .Add<Label>(std::move(text), size, color)
        .SetShrinkToFit(size / 2);
}

Label& Title(Node& parent, std::string name, std::string text, const Spot& spot, float size, Color color) {
    Label& label =
        Text(parent, std::move(name), std::move(text), spot, size, color).SetBold(true).SetWrap(false);
    if (IsLight(color)) {
        // Up to size 27 the shadow keeps its least drop of 1.5; at size 54 it drops by 3.
        label.shadowOffset = {0, -std::max(1.5f, size / 18)};
        label.shadowColor = Palette::Ink.WithAlpha(0.22f);
    }
    return label;
}

// The result is the label, so the pill itself is reached as its parent. A pill 40 high gets text
// of size 24.8.
Label& Badge(Node& parent, std::string name, std::string text, const Spot& spot, Color color) {
    Image& plate = Plate(parent, std::move(name), spot, color, Pill);
    return Title(plate.GetNode(), "Text", std::move(text), Fill({.left = 4, .right = 4}),
                 plate.GetRect().Height() * 0.62f, IsLight(color) ? Palette::Ink : Colors::White);
}

Image& Bar(Node& parent, std::string name, const Spot& spot, std::string fillName, Color color, Color track) {
    Node& bar = Plate(parent, std::move(name), spot, track, Pill).GetNode();
    // The inset of 4 keeps the round ends concentric: a track 24 high has a radius of 12, and its
    // fill, 16 high, one of 8.
    return Plate(bar, std::move(fillName), Fill(Margins::All(4)), color, Pill);
}

// The clip moves and scales only the inner "Tap", so the returned node can be repositioned while
// the hand is tapping.
Node& PointingHand(Node& parent, std::string name, Vec2 anchor, Vec2 point) {
    Node& hand = Group(parent, std::move(name), At(anchor, point, {0, 0}));
    // The fingertip lies on the point when the hand is at rest.
    Node& tapping = Group(hand, "Tap", At({0, 0}, {0, 0}));
    Picture(tapping, "Picture", "ui/hand", At({6, -54}, {96, 120}));
    tapping.SetLocalAngle(22);
    Animate(tapping, {.seconds = 0.9f, .loops = true, .pose = [](Node& node, float t) {
                          // `lift` goes from 0 to 1 and back in one cycle. The hand starts on the
                          // point at scale 0.92 and halfway through is farthest away, at (9, -20)
                          // and scale 1.04.
                          const float lift = 0.5f - 0.5f * std::cos(2 * Pi * t);
                          node.SetLocalPosition({9 * lift, -20 * lift, 0});
                          node.SetLocalScale(0.92f + 0.12f * lift);
                      }});
    return hand;
}

}  // namespace Theme
