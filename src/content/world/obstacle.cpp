/*
 * Reads obstacles and builds them and the wafers as nodes. Bars and discs both become capsules, a
 * disc being one with equal ends, while polygons stay as they are. All shapes are kept in level
 * coordinates; the node stands at the pivot and turns about it, so colliders, mesh and screws are
 * each shifted back by the pivot. AddTo puts what is seen on a child of the body's node, so that
 * it can be animated without changing the colliders.
 */
#include "content/world/obstacle.h"

#include "content/theme/palette.h"
#include "content/world/fields.h"
#include "content/world/parts.h"
#include "engine/physics/hinge.h"
#include "engine/render/mesh_renderer.h"
#include "engine/slicing/slicable.h"
#include "engine/tween/animator.h"
#include "game/level/zoning_data.h"
#include "game/pieces/obstacles.h"
#include "game/pieces/slicable_hinge_joint_handler.h"
#include "game/scene_names.h"

namespace {

constexpr float BarWidth = 0.55f;
constexpr float WaferWidth = 0.55f;
constexpr float TrackWidth = 0.16f;
constexpr PhysicsMaterial2D Slippery{.friction = 0.05f};
const Vec2 LipOffset{0, -0.1f};

// Takes the first of bar, disc and polygon that it finds.
void ReadShape(const JsonField& field, Obstacle& obstacle) {
    if (const auto bar = field.Find("bar")) {
        const std::vector<Vec2> points = ReadPoints(*bar, 2);
        const float radius = ReadPositive(field, "width", BarWidth) / 2;
        // Each pair of neighbours makes a capsule, so three points make two. They share an end,
        // and its round cap fills the bend.
        for (std::size_t i = 1; i < points.size(); ++i)
            obstacle.capsules.push_back({points[i - 1], points[i], radius});
    } else if (const auto disc = field.Find("disc")) {
        obstacle.capsules.push_back({ReadPoint(*disc), ReadPoint(*disc), ReadPositive(field["radius"])});
    } else if (const auto polygon = field.Find("polygon")) {
        CheckShape(*polygon, obstacle.polygons.emplace_back(Polygon{ReadPoints(*polygon, 3)}));
    } else {
        field.Fail("must have a \"bar\", a \"disc\" or a \"polygon\"");
    }
}

// The caller reads the amount, since it is a number for a swing and a point for a move.
template <class Amount>
Obstacle::Travel<Amount> ReadTravel(const JsonField& field, Amount by) {
    field.AllowOnly({"by", "seconds", "ease"});
    const std::optional<Ease> ease = ParseEase(field.Get<std::string>("ease", "InOutSine"));
    if (!ease) field["ease"].Fail("must name an ease, such as \"Linear\"");
    return {by, ReadPositive(field["seconds"]), *ease};
}

/// The ends of its bars and the middles of its other shapes.
Ring Landmarks(const Obstacle& obstacle) {
    Ring points;
    for (const Obstacle::Capsule& capsule : obstacle.capsules) {
        for (const Vec2& end : {capsule.from, capsule.to}) {
            // Capsules that meet share an end, and a disc has the same one twice; each place gets
            // one screw.
            if (std::ranges::count(points, end) == 0) points.push_back(end);
        }
    }
    for (const Polygon& polygon : obstacle.polygons) points.push_back(polygon.Centroid());
    return points;
}

/// What turns on an axle shows it, and a wheel has studs so that it is seen to turn.
Ring ScrewsOf(const Obstacle& obstacle) {
    // Finds a capsule that covers the pivot, its distance from the middle line being less than the
    // radius.
    const auto axle = std::ranges::find_if(obstacle.capsules, [&](const Obstacle::Capsule& capsule) {
        return glm::distance(NearestOnSegment(capsule.from, capsule.to, obstacle.pivot), obstacle.pivot) <
               capsule.radius;
    });
    // What does not turn, or turns about a point off its capsules, is screwed at its landmarks
    // instead.
    if (!obstacle.Turns() || axle == obstacle.capsules.end()) return Landmarks(obstacle);
    // A disc gets five studs around its middle, 0.68 out for a radius of 1. A bar gets none, only
    // the screw at the pivot.
    Ring screws =
        axle->from == axle->to ? Polygon::Regular(0.68f * axle->radius, 5, axle->from).outline : Ring();
    screws.push_back(obstacle.pivot);
    return screws;
}

Ring OutlineOf(const Obstacle::Capsule& capsule) {
    constexpr int CapSegments = 12;
    // Equal ends give no direction to start from, so a disc is drawn as a full circle.
    if (capsule.from == capsule.to)
        return Polygon::Regular(capsule.radius, 4 * CapSegments, capsule.from).outline;
    Ring ring;
    // Starts a quarter turn clockwise from the bar's direction and goes around each end in turn.
    // For a bar from (0, 0) to (4, 0) with radius 1, the first cap runs from (4, -1) by way of (5,
    // 0) to (4, 1), the second from (0, 1) by way of (-1, 0) to (0, -1). The straight sides are
    // the jumps between caps.
    float angle = AngleOf(capsule.to - capsule.from) - 90;
    for (const Vec2& end : {capsule.to, capsule.from}) {
        for (float i = 0; i <= CapSegments; ++i)
            ring.push_back(end + DirectionOf(angle + i * 180 / CapSegments) * capsule.radius);
        angle += 180;
    }
    return ring;
}

Mat4 Translation(Vec2 offset) {
    Mat4 matrix(1);
    // The matrix is stored by columns, and the fourth holds the offset.
    matrix[3] = Vec4(offset, 0, 1);
    return matrix;
}

/// White faces over darker lips, to be tinted by the zone.
Mesh MeshOf(const Obstacle& obstacle) {
    Mesh faces;
    for (const Obstacle::Capsule& capsule : obstacle.capsules)
        faces.Append(Meshes::Polygon(OutlineOf(capsule)));
    for (const Polygon& polygon : obstacle.polygons) faces.Append(Meshes::Polygon(polygon.outline));
    Mesh mesh;
    // The lips go in first, so that the faces cover all but the strip that sticks out below.
    mesh.Append(faces, Translation(LipOffset - obstacle.pivot), Palette::Lip(Colors::White));
    mesh.Append(faces, Translation(-obstacle.pivot));
    return mesh;
}

void AddColliders(Node& node, const Obstacle& obstacle) {
    // A copy, since the bars' middles join it and all of it is moved.
    std::vector<Polygon> polygons = obstacle.polygons;
    for (const auto& [from, to, radius] : obstacle.capsules) {
        node.Add<CircleCollider2D>(radius, from - obstacle.pivot);
        // One circle is the whole of a disc; a rectangle between equal ends would be flat.
        if (from == to) continue;
        node.Add<CircleCollider2D>(radius, to - obstacle.pivot);
        const Vec2 side = DirectionOf(AngleOf(to - from) + 90) * radius;
        // The straight part between the two circles. From (0, 0) to (4, 0) with radius 1, the
        // corners are (0, -1), (4, -1), (4, 1) and (0, 1).
        polygons.push_back({{from - side, to - side, to + side, from + side}});
    }
    for (Polygon& polygon : polygons) {
        polygon.Translate(-obstacle.pivot);
        node.Add<PolygonCollider2D>(polygon);
    }
}

void AddMotion(Node& node, const Obstacle& obstacle) {
    if (obstacle.move) {
        ObjectMover& mover = node.Add<ObjectMover>();
        mover.MovementEnabled = true;
        mover.Movement = obstacle.move->by;
        mover.MovementDuration = obstacle.move->seconds;
        mover.MovementEasing = obstacle.move->ease;
    }
    // Swing and spin both drive a Rotator, so only one is added, and Read refuses an obstacle with
    // both. A move can go with either.
    if (obstacle.swing) {
        Rotator& rotator = node.Add<Rotator>();
        rotator.UseTweening = true;
        rotator.RotationAmount = obstacle.swing->by;
        rotator.RotationDuration = obstacle.swing->seconds;
        rotator.RotationEasing = obstacle.swing->ease;
    } else if (obstacle.spin != 0) {
        node.Add<Rotator>().Speed = obstacle.spin;
    }
}

/// A groove that shows how far an obstacle travels.
void AddTrack(Node& parent, Vec2 from, Vec2 to) {
    // Belongs to the parent, so it stays put while the obstacle travels.
    const Mesh groove = Meshes::Polygon(OutlineOf({from, to, TrackWidth / 2}));
    AddRenderer<MeshRenderer>(parent.AddChild("Track"), Depth::Stain, groove).material.color =
        Palette::Ink.WithAlpha(0.2f);
}

void AddBounceAnimation(Node& look) {
    const auto quiver = [](Node& node, float t) {
        // One and a half waves that fade out, so the scale is 1 at both ends. It peaks near t =
        // 1/6, at about 1 + 0.12 * 5/6 = 1.1.
        node.SetLocalScale(1 + 0.12f * std::sin(3 * Pi * t) * (1 - t));
    };
    look.Add<Animator>()
        .AddClip({.name = "Rest"})
        .AddClip({.name = "Quiver", .seconds = 0.35f, .pose = quiver})
        .BindTrigger("Bounce", "Quiver");
}

}  // namespace

Obstacle Obstacle::Read(const JsonField& field) {
    field.AllowOnly({"bar", "width", "disc", "radius", "polygon", "shapes", "pivot", "spin", "swing", "move",
                     "bounce", "grip"});
    Obstacle obstacle;
    if (const auto shapes = field.Find("shapes")) {
        for (const JsonField& shape : SomeItems(*shapes)) {
            shape.AllowOnly({"bar", "width", "disc", "radius", "polygon"});
            ReadShape(shape, obstacle);
        }
    } else {
        ReadShape(field, obstacle);
    }

    const auto pivot = field.Find("pivot");
    // Needs the shapes read first. The default is the middle of the landmarks' bounds: a bar
    // through (0, 0), (4, 0) and (4, 2) turns about (2, 1), a single disc about its centre.
    obstacle.pivot = pivot ? ReadPoint(*pivot) : Polygon{Landmarks(obstacle)}.Bounds().Center();
    obstacle.spin = field.Get("spin", 0.0f);
    if (const auto swing = field.Find("swing"))
        obstacle.swing = ReadTravel(*swing, (*swing)["by"].As<float>());
    if (const auto move = field.Find("move")) obstacle.move = ReadTravel(*move, ReadPoint((*move)["by"]));
    if (const auto bounce = field.Find("bounce")) obstacle.bounce = ReadPositive(*bounce);
    if (const auto grip = field.Find("grip")) obstacle.grip = ReadPositive(*grip);
    if (obstacle.swing && obstacle.spin != 0) field["spin"].Fail("cannot go with \"swing\"");
    return obstacle;
}

Node& Obstacle::AddTo(Node& parent) const {
    // A static body stays where it is, so whatever turns or travels must be kinematic.
    const bool moves = Turns() || move;
    Node& node = AddAt(parent, "Obstacle", pivot);
    node.SetTag(bounce ? Tags::ObstacleBouncy : Tags::Obstacle);
    node.Add<Body2D>(moves ? BodyType::Kinematic : BodyType::Static)
        .SetSharedMaterial(
            std::make_shared<PhysicsMaterial2D>(grip ? PhysicsMaterial2D{.friction = *grip} : Slippery));
    if (solid) AddColliders(node, *this);
    AddMotion(node, *this);

    Node& look = node.AddChild("Look");
    AddRenderer<MeshRenderer>(look, solid ? Depth::Obstacle : Depth::Carrier, MeshOf(*this)).castsShadow =
        true;
    using enum ObstacleTypeEnum;
    // Bounciness outranks movement: a bouncy obstacle that moves counts as bouncy.
    look.Add<ObstacleZoningData>(bounce ? BouncyObstacle : moves ? MovingObstacle : Obstalce);
    // On the look, so that the screws travel and quiver with it.
    for (const Vec2& point : ScrewsOf(*this)) AddScrew(look, point - pivot);
    if (bounce) {
        node.Add<BouncyBarObstacle>().Bounciness = *bounce;
        AddBounceAnimation(look);
    }
    if (move) AddTrack(parent, pivot, pivot + move->by);
    return node;
}

// The wafer's node stays at its parent's origin, so the screws take their ends as they are. Only
// the plank is moved and turned.
void AddWafer(Node& parent, Vec2 from, Vec2 to) {
    const Material biscuit{.sprite = Art("effects/wafer")};
    Node& wafer = parent.AddChild("Wafer");
    wafer.Add<SlicableHingeJointHandler>().TransparentMaterial = biscuit;

    Node& plank = AddAt(wafer, "Plank", (from + to) / 2.0f);
    plank.SetLocalAngle(AngleOf(to - from));
    Body2D& body = plank.Add<Body2D>();
    body.SetSharedMaterial(std::make_shared<PhysicsMaterial2D>(Slippery));
    body.SetDrag(0, 2);
    // Sticks out half a width beyond each screw: ends 3 apart give a plank 3.55 long.
    plank.Add<PolygonCollider2D>(Polygon::Box({glm::distance(from, to) + WaferWidth, WaferWidth})).density =
        4;
    MeshRenderer& renderer = AddRenderer<MeshRenderer>(plank, Depth::Obstacle);
    renderer.material = biscuit;
    renderer.castsShadow = true;
    plank.Add<Slicable>();

    // Two hinges on one body keep it from turning; either alone would let it swing.
    for (const Vec2& end : {from, to}) AddScrew(wafer, end).Add<HingeJoint2D>().Connect(body);
}
