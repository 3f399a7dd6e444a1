/*
 * Makes templates for three whole fruits that can be cut in 3D. They share one builder and differ
 * in name, size, gloss and juice; the name also picks the pictures for the skin and the inside, so
 * a new fruit needs both.
 */
#include "content/cutter3d/round_fruits.h"

#include <array>

#include "content/world/parts.h"
#include "engine/physics/body_3d.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/mesh_renderer.h"
#include "game/cutter3d/cuttable_3d_data.h"
#include "game/scene_names.h"

namespace {

/// Just inside the rim of the picture on a cut face, which is 4 units wide.
constexpr float Radius = 1.96f;
constexpr int Segments = 40;

struct Kind {
    const char* name;
    float scale;
    float gloss;
    Gradient juice;
};

void Build(Node& node, const Kind& kind) {
    const std::string name = kind.name;
    node.SetTag(Tags::Splittable);
    node.SetLocalScale(kind.scale);
    node.SetLocalRotation(FromEuler({-25, 0, 14}));

    // The same ball serves for drawing and for collisions, so the two shapes agree. The node's
    // scale applies on top: a watermelon's radius is 1.96 * 1.05 = 2.058.
    const Mesh ball = Meshes::Sphere(Radius, Segments);
    AddRenderer<MeshRenderer>(node, Depth::Fruit, ball,
                              Material{.sprite = Art("skins/" + name), .lit = true, .gloss = kind.gloss});
    node.Add<MeshCollider3D>(ball);
    node.Add<Body3D>().friction = 0;

    Cuttable3DData& data = node.Add<Cuttable3DData>();
    data.InsideMaterial = {.sprite = Art("fruits/" + name), .lit = true, .gloss = 0.1f};
    data.ColorGradient = kind.juice;
}

}  // namespace

std::vector<Template> RoundFruits() {
    const std::array kinds{
        Kind{"watermelon", 1.05f, 0.3f, {Color::Hex(0xff6b72), Color::Hex(0xee3b4e)}},
        Kind{"orange", 0.88f, 0.2f, {Color::Hex(0xffb93c), Color::Hex(0xf98d1c)}},
        Kind{"grapefruit", 1, 0.25f, {Color::Hex(0xff9a8a), Color::Hex(0xf96a6a)}},
    };
    std::vector<Template> fruits;
    // The lambda copies `kind`, because the array is gone by the time a template is built.
    for (const Kind& kind : kinds) fruits.push_back({kind.name, [kind](Node& node) { Build(node, kind); }});
    return fruits;
}
