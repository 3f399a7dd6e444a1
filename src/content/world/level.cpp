/*
 * Turns a level's file into LevelData with templates for its scenery and its fruit. All reading
 * and checking happens in ReadLevel, while the building functions run later, whenever a template
 * is used, on data that the templates keep alive. Fruit is either placed, perhaps on ropes, pins
 * and a carrier, or falling, but not both. Positions in the file are in level coordinates and are
 * made local to a fruit or a mount only where needed.
 */
#include "content/world/level.h"

#include "content/theme/palette.h"
#include "content/world/fields.h"
#include "content/world/fruit.h"
#include "content/world/obstacle.h"
#include "content/world/parts.h"
#include "content/world/swipe.h"
#include "engine/core/format.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge.h"
#include "engine/physics/rope_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/slicing/slicer.h"
#include "framework/progress/level_loader.h"
#include "game/level/falling_objects_spawner.h"
#include "game/pieces/fruit_pin.h"
#include "game/scene_names.h"

namespace {

/// One more would be dropped from so high up that it counted as flung away.
constexpr int MostFallingFruits = 4;
/// How far inside a fruit its rope is tied.
constexpr float KnotDepth = 0.2f;

// A fruit already scaled, with its hooks and pins still in level coordinates.
struct PlacedFruit {
    Fruit fruit;
    Vec2 at;
    float angle = 0;
    std::vector<Vec2> ropes;
    std::vector<Vec2> pins;
    /// What the hooks and pins ride on.
    std::optional<Obstacle> carrier;

    // Undoes the fruit's place and angle. With the fruit at (2, 0) turned by 90 degrees, the point
    // (2, 3) lies 3 away at 90 degrees, and so becomes (3, 0).
    Vec2 ToLocal(Vec2 world) const {
        return DirectionOf(AngleOf(world - at) - angle) * glm::distance(world, at);
    }
};

/// All of a level but its fruit.
struct Scenery {
    std::vector<Obstacle> obstacles;
    std::vector<std::pair<Vec2, Vec2>> wafers;
    std::optional<Vec2> tutorial;
    /// The least and the greatest x.
    std::optional<Vec2> dropRange;
};

PlacedFruit ReadPlacedFruit(const JsonField& field) {
    field.AllowOnly({"kind", "at", "scale", "angle", "ropes", "pins", "carrier"});
    PlacedFruit placed{Fruit::NamedBy(field["kind"]).Scaled(ReadPositive(field, "scale", 1)),
                       ReadPoint(field["at"]), field.Get("angle", 0.0f)};
    // Needs the place and the angle, so it may run only after both are read.
    const auto isOnFruit = [&](Vec2 point) { return placed.fruit.shape.Contains(placed.ToLocal(point)); };
    for (const JsonField& rope : ItemsOf(field, "ropes")) {
        // Stores the hook and tests it in one go. KnotFor steps from the hook through the edge
        // into the fruit; from a hook within the fruit that step would lead out.
        if (isOnFruit(placed.ropes.emplace_back(ReadPoint(rope)))) rope.Fail("must lie off the fruit");
    }
    for (const JsonField& pin : ItemsOf(field, "pins")) {
        if (!isOnFruit(placed.pins.emplace_back(ReadPoint(pin)))) pin.Fail("must lie on the fruit");
    }
    if (const auto carrier = field.Find("carrier")) {
        if (placed.ropes.empty() && placed.pins.empty()) carrier->Fail("needs \"ropes\" or \"pins\"");
        placed.carrier = Obstacle::Read(*carrier);
        // Without colliders the carrier cannot push the fruit it holds, and it is drawn behind it.
        placed.carrier->solid = false;
    }
    return placed;
}

/// Just inside the edge that is nearest to the hook.
Vec2 KnotFor(const Polygon& shape, Vec2 hook) {
    // Any point of the outline will do to start with, as the edges below can only bring it closer.
    // All points here are local to the fruit.
    Vec2 nearest = shape.outline.front();
    shape.ForEachEdge([&](Vec2 from, Vec2 to) {
        const Vec2 point = NearestOnSegment(from, to, hook);
        if (glm::distance(point, hook) < glm::distance(nearest, hook)) nearest = point;
    });
    // Goes on in the direction from the hook: with the hook at (3, 0) and an edge at x = 1, the
    // knot lands at (0.8, 0).
    const Vec2 inside = nearest + Normalized(nearest - hook) * KnotDepth;
    // Where the fruit is too thin for that step, the knot stays on the edge.
    return shape.Contains(inside) ? inside : nearest;
}

void AddPlacedFruit(Node& parent, const PlacedFruit& placed) {
    Node& holder = AddAt(parent, placed.fruit.name, placed.at);
    Node& node = placed.fruit.AddTo(holder);
    // Turns the body and not its holder, so that offsets from the fruit's place hold as they are
    // for screws on the holder. It must match the angle that ToLocal takes away.
    node.SetLocalAngle(placed.angle);
    Body2D& body = *node.Get<Body2D>();
    // Fruit that hangs must be free to swing.
    if (!placed.ropes.empty() || !placed.pins.empty()) body.SetConstraints(BodyConstraints::None());

    Node& mount = placed.carrier ? placed.carrier->AddTo(parent) : holder;
    // Where the mount's node stands. Screws are placed relative to it, so that they ride along:
    // with a pivot of (0, 5), a hook at (1, 5) goes to (1, 0).
    const Vec2 origin = placed.carrier ? placed.carrier->pivot : placed.at;
    for (const Vec2& hook : placed.ropes) {
        Node& screw = AddScrew(mount, hook - origin, 0.42f);
        screw.Add<HingeJoint2D>().ConnectByRope(body, KnotFor(placed.fruit.shape, placed.ToLocal(hook)));
        RopeRenderer& rope = AddRenderer<RopeRenderer>(screw, Depth::Rope);
        rope.material.color = Palette::Cream;
        rope.castsShadow = true;
    }
    for (const Vec2& point : placed.pins) {
        Node& screw = AddScrew(mount, point - origin, 0.42f);
        screw.Add<HingeJoint2D>().Connect(body);
        screw.Add<FruitPin>();
        AddRenderer<MeshRenderer>(screw.AddChild("Washer"), Depth::Obstacle,
                                  Meshes::Polygon(Polygon::Regular(0.3f, 24).outline))
            .material.color = Palette::Ink;
    }
}

void ReadPlacedFruits(const JsonField& field, LevelData& level) {
    // Shared, so that copies of the template use one list and need no level file when they build.
    auto fruits = std::make_shared<std::vector<PlacedFruit>>();
    for (const JsonField& item : SomeItems(field)) fruits->push_back(ReadPlacedFruit(item));
    level.CutObjectPrefab = {"Fruits", [fruits](Node& root) {
                                 for (const PlacedFruit& placed : *fruits) AddPlacedFruit(root, placed);
                             }};
    // The first fruit stands for the whole level; SomeItems has made sure that there is one.
    level.BonusLevelImage = fruits->front().fruit.picture;
    level.BonusColor = fruits->front().fruit.juice.Evaluate(0);
}

// "between" is allowed here but read by ReadScenery, since the spawner belongs to the scenery.
void ReadFallingFruits(const JsonField& field, LevelData& level) {
    field.AllowOnly({"kinds", "scale", "count", "delay", "between"});
    level.FallingObjectsEnabled = true;
    const std::vector<JsonField> kinds = SomeItems(field["kinds"]);
    for (const JsonField& kind : kinds) {
        level.FallingObjectPrefabs.push_back(
            Fruit::NamedBy(kind).Scaled(ReadPositive(field, "scale", 1)).AsTemplate());
    }
    level.FallingObjectCount = field["count"].As<int>();
    if (level.FallingObjectCount < 1 || level.FallingObjectCount > MostFallingFruits) {
        field["count"].Fail(Format("must be from 1 to {0}", MostFallingFruits));
    }
    level.FallingObjectDelay = ReadPositive(field["delay"]);
    level.BonusLevelImage = Fruit::NamedBy(kinds.front()).picture;
    level.BonusColor = Fruit::NamedBy(kinds.front()).juice.Evaluate(0);
}

Scenery ReadScenery(const JsonField& file) {
    Scenery scenery;
    for (const JsonField& obstacle : ItemsOf(file, "obstacles"))
        scenery.obstacles.push_back(Obstacle::Read(obstacle));
    for (const JsonField& wafer : ItemsOf(file, "wafers")) {
        const std::vector<Vec2> ends = ReadPoints(wafer, 2);
        // ReadPoints sets only the lower limit, so together they demand exactly two. The two also
        // differ, because it refuses repeats.
        if (ends.size() > 2) wafer.Fail("must have 2 points");
        scenery.wafers.emplace_back(ends[0], ends[1]);
    }
    if (const auto tutorial = file.Find("tutorial")) scenery.tutorial = ReadPoint(*tutorial);
    if (const auto falling = file.Find("falling")) {
        scenery.dropRange = ReadPoint((*falling)["between"]);
        // Equal ends are refused too, as the spawner would have no width.
        if (scenery.dropRange->x >= scenery.dropRange->y)
            (*falling)["between"].Fail("must run from left to right");
    }
    return scenery;
}

void BuildLevel(Node& root, const Scenery& scenery) {
    root.SetTag(Tags::Level);
    root.Add<Ferrobin::Framework::GenericLevel>();
    Node& slicer = root.AddChild("Slicer");
    slicer.SetTag(Tags::PlayerSlicer);
    slicer.Add<Slicer>();
    root.AddChild("Slicables").AddChild("SliceObjectPosition");

    Node& obstacles = root.AddChild("Obstacles");
    for (const Obstacle& obstacle : scenery.obstacles) obstacle.AddTo(obstacles);
    for (const auto& [from, to] : scenery.wafers) AddWafer(obstacles, from, to);
    if (scenery.tutorial) AddSwipeTutorial(root, *scenery.tutorial);
    if (const std::optional<Vec2>& range = scenery.dropRange) {
        // Centred over the range: from -2 to 3 gives a strip 5 wide at x = 0.5. As a trigger it
        // does not block what falls.
        Node& spawner = AddAt(root, "Spawner", {(range->x + range->y) / 2, Layout::DropHeight});
        spawner.Add<BoxCollider2D>(Vec2(range->y - range->x, 0.2f)).isTrigger = true;
        spawner.Add<FallingObjectsSpawner>();
    }
}

}  // namespace

LevelData ReadLevel(const std::string& name, const JsonField& file) {
    file.AllowOnly({"fruits", "falling", "obstacles", "wafers", "boss", "tutorial"});
    LevelData level;
    level.BossLevel = file.Get("boss", false);
    if (const auto falling = file.Find("falling")) {
        if (file.Find("fruits")) falling->Fail("cannot go with \"fruits\"");
        ReadFallingFruits(*falling, level);
    } else {
        ReadPlacedFruits(file["fruits"], level);
    }
    // Read now and not when the level is built, so that a mistake in the file shows up on loading.
    const auto scenery = std::make_shared<const Scenery>(ReadScenery(file));
    level.LevelPrefab = {name, [scenery](Node& root) { BuildLevel(root, *scenery); }};
    return level;
}
