/*
 * Small helpers that create the nodes, pictures and screws the gameplay world is put together
 * from. Those that add something to a node return a reference to it, so the caller can go on
 * adjusting it.
 */
#include "content/world/parts.h"

#include "engine/render/mesh_renderer.h"
#include "game/level/zoning_data.h"

Node& AddAt(Node& parent, std::string name, Vec2 position) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(Vec3(position, 0));
    return node;
}

Sprite Art(std::string_view name) {
    return Sprite::Load("art/" + std::string(name));
}

SpriteRenderer& AddArt(Node& node, std::string_view name, Depth depth, std::optional<Vec2> origin) {
    SpriteRenderer& renderer = AddRenderer<SpriteRenderer>(node, depth, Art(name));
    if (origin) {
        const Vec2 fromTopLeft = *origin / renderer.material.sprite.Size();
        // The origin counts down from the picture's top, the pivot up from its bottom: in a 200 by
        // 400 picture, (50, 100) becomes (0.25, 0.75).
        renderer.pivot = {fromTopLeft.x, 1 - fromTopLeft.y};
    }
    return renderer;
}

Node& AddScrew(Node& parent, Vec2 position, float diameter) {
    Node& screw = AddAt(parent, "Screw", position);
    AddRenderer<MeshRenderer>(screw, Depth::Screw, Meshes::Quad(Vec2(diameter)),
                              Material{.sprite = Art("effects/screw")});
    screw.Add<ObstacleZoningData>(ObstacleTypeEnum::Screw);
    return screw;
}
