/*
 * Assembles the blender from two sets of nodes: the colliders, triggers and slicer that hold and
 * cut the pieces, and a look that can move without them. BuildBlender puts the root at the jug's
 * floor, so the positions of its children count from there, whereas the spray's lowest point and
 * the enclosure of the bursts are given with JugFloor added. The shredder has to exist before
 * BuildBlender looks up its spray for the look.
 */
#include "content/world/blender.h"

#include "content/world/parts.h"
#include "engine/effects/fluid_spawner.h"
#include "engine/effects/liquid.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/slicing/slicer.h"
#include "game/blender/juice_vessel.h"
#include "game/blender/lower_bound_destroyer.h"
#include "game/blender/particle_emitter.h"
#include "game/blender/shedder_destroyer.h"
#include "game/pieces/bounds_checker.h"
#include "game/pieces/scripted_slicers.h"

namespace {

using namespace Layout;

constexpr float WallThickness = 0.2f;
/// Above the jug's floor. No piece that is too large to be shredded fits below it.
constexpr float CutHeight = 1.1f;
/// Keeps the drops and bits within the glass as it is drawn.
constexpr float BurstHalfWidth = 1.9f;

/// Upright and without friction, so that whatever passes the mouth reaches the floor; sloping inwards at the
/// top, so that nothing stays on the rim.
void AddWalls(Node& blender) {
    Node& walls = blender.AddChild("Walls");
    const auto glass = std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{.friction = 0});
    for (const float side : {-1.0f, 1.0f}) {
        const float inner = side * JugHalfWidth;
        const float outer = side * (JugHalfWidth + WallThickness);
        // The top falls from JugHeight + 0.1 outside to JugHeight - 0.2 inside, which is 0.3 over
        // a width of 0.2. The foot at -1 reaches below the shredder's floor box, which ends at
        // -0.9, so the corners have no gap.
        const Polygon wall{{{inner, -1}, {outer, -1}, {outer, JugHeight + 0.1f}, {inner, JugHeight - 0.2f}}};
        walls.Add<PolygonCollider2D>(wall).material = glass;
    }
}

/// The glass as it is drawn, which holds the spray and nothing else.
void AddSprayWalls(Node& blender) {
    Node& walls = blender.AddChild("SprayWalls");
    walls.SetLayer(SprayWallLayer);
    // Whatever is on layer 0 passes through these walls; the drops find them through `wallLayers`
    // in AddOutlet. The rule applies to the two layers everywhere, not just to this node.
    Physics2D::SetLayersCollide(0, SprayWallLayer, false);
    for (const float side : {-1.0f, 1.0f}) {
        walls.Add<PolygonCollider2D>(
            Polygon{{{side * 1.8f, -1}, {side * 3, -1}, {side * 3, JugHeight}, {side * 2.2f, JugHeight}}});
    }
}

ParticleSystem& AddBurst(Node& node, Spread speed, Spread size) {
    ParticleSystem& burst = AddRenderer<ParticleSystem>(node, Depth::OnJuice);
    // Activating the node must not set off a burst; it waits until it is asked for.
    burst.playOnEnable = false;
    burst.shape = {.kind = EmitterShape::Kind::Cone, .radius = 0.5f, .angle = 12};
    burst.speed = speed;
    burst.size = size;
    burst.lifetime = {0.4f, 0.8f};
    burst.gravity = 24;
    burst.maxParticles = 120;
    burst.enclosure = Rect{{-BurstHalfWidth, JugFloor - 0.2f}, {BurstHalfWidth, JugFloor + JugHeight}};
    return burst;
}

FluidSpawner& AddOutlet(Node& shredder) {
    // BuildBlender finds this node by the path "Shredder/Spray", so a new name has to be changed
    // there too.
    Liquid& spray = AddRenderer<Liquid>(shredder.AddChild("Spray"), Depth::InJuice);
    spray.wallLayers = LayerMask::Only(SprayWallLayer);
    spray.lowestY = JugFloor;
    spray.maxDrops = 80;

    FluidSpawner& outlet = AddAt(shredder, "Outlet", {0, 0.2f}).Add<FluidSpawner>();
    outlet.liquid = spray;
    outlet.speed = 6;
    outlet.spread = 180;
    return outlet;
}

void AddShredder(Node& blender) {
    Node& shredder = blender.AddChild("Shredder");
    Node& trigger = AddAt(shredder, "Trigger", {0, CutHeight});
    // Centred at 1.1 and 0.4 high, it spans 0.9 to 1.3 across the jug's whole inner width, so a
    // piece cannot sink to the floor without touching it.
    trigger.Add<BoxCollider2D>(Vec2(2 * JugHalfWidth, 0.4f)).isTrigger = true;
    trigger.Add<Shredder>();
    // Stands at the outer face of the left wall, level with the middle of the trigger, so that the
    // full width of the jug lies to its right.
    Node& slicer = AddAt(shredder, "CustomSlicer", {-JugHalfWidth - WallThickness, CutHeight});
    slicer.Add<Slicer>().straightLine.addForce = false;
    slicer.Add<CustomSlicer>();

    // They start where the piece lay, so that it seems to burst into them.
    ParticleSystem& bits = AddBurst(AddAt(shredder, "Bits", {0, 1}), {3, 10}, {0.2f, 0.5f});
    // Replaces the cone from AddBurst. The box is 1.6 high around y = 1, so the bits start between
    // 0.2 and 1.8 above the floor.
    bits.shape = {.kind = EmitterShape::Kind::Box, .size = {3, 1.6f}, .angle = 35};
    bits.startAngle = {0, 360};
    // A bit that starts at 0.5 has shrunk to 0.2 when it vanishes.
    bits.sizeOverLife = {{0, 1}, {1, 0.4f}};
    bits.material.sprite = Art("effects/bit");
    bits.spin = {-500, 500};

    Node& floor = AddAt(shredder, "Bottom", {0, -0.4f});
    // The box runs from -0.9 to 0.1, so pieces come to rest 0.1 above the blender's origin.
    floor.Add<BoxCollider2D>(Vec2(2 * JugHalfWidth, 1));
    ShedderDestroyer& bottom = floor.Add<ShedderDestroyer>();
    bottom.LiquidSprinklers = {AddOutlet(shredder)};
    bottom.LiquidParticleSize = 0.08f;
    bottom.PieceSprinkler = bits;
}

// The lower box covers y from -17 to -15 and the side boxes from -15 to 15, so they meet at the
// corners. The sides are triggers 25 to 27 units from the middle, within the lower box's half
// width of 30.
void BuildBounds() {
    Node& bounds = Node::Create("Bounds");
    Node& lower = AddAt(bounds, "LowerBound", {0, -16});
    lower.Add<BoxCollider2D>(Vec2(60, 2));
    lower.Add<LowerBoundDestroyer>().CountProgress = true;
    for (const float x : {-26.0f, 26.0f}) {
        Node& side = AddAt(bounds, "SideBound", {x, 0});
        side.Add<BoxCollider2D>(Vec2(2, 30)).isTrigger = true;
        side.Add<BoundsChecker>();
    }
}

}  // namespace

void AddBlenderBursts(Node& blender) {
    Node& bursts = blender.AddChild("Bursts");
    ParticleEmitter& emitter = bursts.Add<ParticleEmitter>();
    emitter.Particles = {AddBurst(bursts.AddChild("Drops"), {8, 15}, {0.12f, 0.34f})};
    emitter.SmallParticles = AddBurst(bursts.AddChild("Droplets"), {6, 11}, {0.06f, 0.14f});
}

BlenderLook AddBlenderLook(Node& blender) {
    // CounterTop and JugFloor are heights in the same space, and their difference is the height
    // relative to the blender. The counter is not part of the result, so it stays where it is when
    // the look moves.
    SpriteRenderer& counter = AddArt(AddAt(blender, "Counter", {0, CounterTop - JugFloor}), "blender/counter",
                                     Depth::Counter, Vec2(600, 30));
    counter.size = Vec2(16, 6);

    BlenderLook look;
    look.base = AddAt(blender, "Base", {0, CounterTop - JugFloor});
    AddArt(*look.base, "blender/base", Depth::OnGlass, Vec2(320, 192));
    look.stopper = blender.AddChild("Stopper");

    // Lip, blades and juice hang on the jug and travel with it. Base and stopper are its siblings
    // and have to be moved separately.
    Node& jug = blender.AddChild("Jug");
    AddArt(jug, "blender/jug", Depth::Glass, Vec2(380, 400));
    look.jug = jug;
    look.lip = AddAt(jug, "Lip", {-2.3f, JugHeight});
    look.blades = jug.AddChild("Blades");
    AddArt(*look.blades, "blender/blades", Depth::OnJuice, Vec2(150, 96));
    look.juice = AddRenderer<JuiceVessel>(jug, Depth::Juice);
    // Given in the jug's coordinates, widening from 2 on either side at the bottom to 2.3 at the
    // top. Its upper left corner is the position of "Lip", so the two should change together.
    look.juice->inside = {{-2, 0.05f}, {2, 0.05f}, {2.3f, JugHeight}, {-2.3f, JugHeight}};
    look.juice->material.sprite = Art("effects/drop");
    return look;
}

BlenderLook BuildBlender() {
    BuildBounds();
    Node& blender = Node::Create("Blender");
    blender.SetPosition({0, JugFloor, 0});
    AddWalls(blender);
    AddSprayWalls(blender);
    AddShredder(blender);
    AddBlenderBursts(blender);
    BlenderLook look = AddBlenderLook(blender);
    look.spray = blender.Find("Shredder/Spray");
    return look;
}
