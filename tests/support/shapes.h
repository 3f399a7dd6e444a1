#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "engine/slicing/slicable.h"

/// Polygons and scene objects for the tests of physics and slicing.
namespace Shapes {

inline Polygon Normal(Polygon polygon) {
    polygon.Normalize();
    return polygon;
}

/// 4 by 4 about the origin.
inline Polygon Square() {
    return Polygon::Box({4, 4});
}

/// The square with a notch 2 wide and 3 deep from the top: area 10.
inline Polygon Cup() {
    return {{{-2, -2}, {2, -2}, {2, 2}, {1, 2}, {1, -1}, {-1, -1}, {-1, 2}, {-2, 2}}};
}

/// The square with a 2 by 2 hole: area 12.
inline Polygon Frame() {
    return Normal({Square().outline, {Polygon::Box({2, 2}).outline}});
}

/// A disc of radius 2.5 with three round holes.
inline Polygon Cheese() {
    Polygon cheese = Polygon::Regular(2.5f, 40);
    for (const float angle : {0.0f, 120.0f, 240.0f}) {
        cheese.holes.push_back(Polygon::Regular(0.6f, 10, DirectionOf(angle) * 1.2f).outline);
    }
    return Normal(cheese);
}

inline Polygon Star() {
    Polygon star = Polygon::Regular(3, 14);
    for (std::size_t i = 0; i < star.outline.size(); i += 2) star.outline[i] *= 0.4f;
    return star;
}

/// A static box whose top is at this height.
inline Node& AddFloor(float top = 0) {
    Node& floor = Node::Create("Floor");
    floor.SetPosition({0, top - 1, 0});
    floor.Add<BoxCollider2D>(Vec2(60, 2));
    return floor;
}

/// A cuttable body.
inline Node& AddObject(Polygon shape, Vec2 position = {}, BodyType type = BodyType::Dynamic) {
    const auto build = [&](Node& node) {
        node.Add<Body2D>(type);
        node.Add<PolygonCollider2D>(shape);
        node.Add<Slicable>();
    };
    return Instantiate({"Object", build}, {.position = Vec3(position, 0)});
}

}  // namespace Shapes
