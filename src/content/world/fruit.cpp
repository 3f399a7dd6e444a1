/*
 * Reads the kinds of fruit and builds their nodes. Read checks a file in the picture's pixels,
 * with y down, and then moves everything to world units about the centroid, with y up. All keeps
 * the results for the whole run, NamedBy looks one up, and Scaled makes a resized copy. AddTo
 * gives the collider and the cut pieces' picture the same local coordinates, so the shape and the
 * picture's area must change together.
 */
#include "content/world/fruit.h"

#include "content/world/fields.h"
#include "content/world/parts.h"
#include "engine/platform/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/slicing/outline_renderer.h"
#include "engine/slicing/slicable.h"
#include "game/pieces/enable_slice_rotation.h"
#include "game/pieces/slicable_data.h"
#include "game/scene_names.h"

namespace {

/// Fruit falls faster than life, and slides as if wet.
constexpr float GravityScale = 1.9f;
constexpr PhysicsMaterial2D Flesh{.friction = 0.04f, .bounciness = 0.05f};
constexpr int FruitSlipGroup = 1;

template <class Map>
void MapPoints(Fruit& fruit, Map map) {
    for (Vec2& point : fruit.shape.outline) point = map(point);
    for (Ring& hole : fruit.shape.holes) {
        for (Vec2& point : hole) point = map(point);
    }
    // A map that flips y also reverses the direction of every ring.
    fruit.shape.Normalize();
    const Vec2 a = map(fruit.pictureArea.min);
    const Vec2 b = map(fruit.pictureArea.max);
    // The flip swaps top and bottom too. A picture of 200 by 100 at 0.01 units per pixel, centred,
    // maps its corners to (-1, 0.5) and (1, -0.5), which are sorted into (-1, -0.5) and (1, 0.5).
    fruit.pictureArea = {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

Fruit Fruit::Read(std::string name, const JsonField& file) {
    file.AllowOnly({"picture", "width", "outline", "holes", "juice", "splash"});
    Fruit fruit{.name = std::move(name),
                .picture = ReadPicture(file["picture"]),
                .juice = ReadGradient(file["juice"]),
                .splash = ReadGradient(file["splash"])};
    // In pixels for now, to be compared with the outline below.
    fruit.pictureArea = {Vec2(0), fruit.picture.Size()};
    fruit.shape.outline = ReadRing(file["outline"]);
    for (const JsonField& hole : ItemsOf(file, "holes")) fruit.shape.holes.push_back(ReadRing(hole));
    CheckShape(file["outline"], fruit.shape);
    const Rect bounds = fruit.shape.Bounds();
    // The overlap equals the bounds only if no part of them sticks out.
    if (bounds.Intersection(fruit.pictureArea) != bounds) file["outline"].Fail("must lie within the picture");

    fruit.shape.Normalize();
    const Vec2 middle = fruit.shape.Centroid();
    // The width is that of the whole picture, not of the outline: 2 units over 200 pixels make
    // 0.01.
    const float unitsPerPixel = ReadPositive(file["width"]) / fruit.picture.Size().x;
    MapPoints(fruit, [&](Vec2 point) { return (point - middle) * Vec2(unitsPerPixel, -unitsPerPixel); });
    return fruit;
}

const std::vector<Fruit>& Fruit::All() {
    static const std::vector<Fruit> all = [] {
        std::vector<Fruit> fruits;
        for (const std::string& file : Assets::List("fruits")) {
            fruits.push_back(Read(std::filesystem::path(file).stem(), JsonField::LoadAsset(file)));
        }
        return fruits;
    }();
    return all;
}

// The reference points into the list of All, so it stays valid.
const Fruit& Fruit::NamedBy(const JsonField& field) {
    const auto fruit = std::ranges::find(All(), field.As<std::string>(), &Fruit::name);
    if (fruit == All().end()) field.Fail("must name a file in assets/fruits");
    return *fruit;
}

Fruit Fruit::Scaled(float factor) const {
    Fruit scaled = *this;
    MapPoints(scaled, [factor](Vec2 point) { return point * factor; });
    return scaled;
}

Node& Fruit::AddTo(Node& holder) const {
    Node& node = holder.AddChild("Body");
    node.SetTag(Tags::Splittable);

    Body2D& body = node.Add<Body2D>();
    // Keeps the fruit from turning; AddPlacedFruit lifts this for fruit on ropes or pins.
    body.SetConstraints(BodyConstraints::FreezeRotation());
    body.SetGravityScale(GravityScale);
    body.SetSharedMaterial(std::make_shared<PhysicsMaterial2D>(Flesh));
    node.Add<PolygonCollider2D>(shape).slipGroup = FruitSlipGroup;

    MeshRenderer& renderer = AddRenderer<MeshRenderer>(node, Depth::Fruit);
    renderer.material.sprite = picture;
    renderer.castsShadow = true;
    node.Add<OutlineRenderer>();
    node.Add<Slicable>().picture = pictureArea;
    node.Add<EnableSliceRotation>();

    SlicableData& data = node.Add<SlicableData>();
    data.ParticleColors = juice;
    data.SplashParticleColors = splash;
    data.WobbleAmount = Vec3(0.05f, 0.05f, 0);
    return node;
}

// Holds a copy of the fruit, because the template may outlive it: falling fruits call this on a
// temporary.
Template Fruit::AsTemplate() const {
    return {name, [fruit = *this](Node& holder) { fruit.AddTo(holder); }};
}
