/*
 * Builds transform tweens from pairs of accessors to a Vec3 property of a node. The public
 * functions pick a property and pass it to Whole or OneAxis, or straight to a tween factory when
 * the start needs work or the motion is a punch. No property is read while a tween is being made:
 * the getters run when it begins, so it starts from wherever the node is by then.
 */
#include "engine/tween/node_tweens.h"

namespace {

// Plain function pointers, to which the captureless lambdas below convert, so that properties can
// be constexpr and copied into closures.
struct Property {
    Vec3 (*get)(const Node&);
    void (*set)(Node&, Vec3);
};

constexpr Property WorldPosition{[](const Node& node) { return node.Position(); },
                                 [](Node& node, Vec3 value) { node.SetPosition(value); }};
constexpr Property LocalPosition{[](const Node& node) { return node.LocalPosition(); },
                                 [](Node& node, Vec3 value) { node.SetLocalPosition(value); }};
constexpr Property LocalScale{[](const Node& node) { return node.LocalScale(); },
                              [](Node& node, Vec3 value) { node.SetLocalScale(value); }};
constexpr Property LocalAngles{[](const Node& node) { return ToEuler(node.LocalRotation()); },
                               [](Node& node, Vec3 value) { node.SetLocalRotation(FromEuler(value)); }};

auto Getter(Ref<Node> node, Property property) {
    return [=] { return property.get(*node); };
}

auto Setter(Ref<Node> node, Property property) {
    return [=](Vec3 value) { property.set(*node, value); };
}

Tween Whole(Ref<Node> node, Property property, Vec3 to, float seconds) {
    return Tweens::Vector(*node, Getter(node, property), Setter(node, property), to, seconds);
}

Tween OneAxis(Ref<Node> node, Property property, Axis axis, float to, float seconds) {
    const int index = static_cast<int>(axis);
    const auto get = [=] { return property.get(*node)[index]; };
    const auto set = [=](float value) {
        // Reads the whole vector afresh on each update, so tweens of different axes can run on one
        // node together; a vector kept from the start would undo the others' changes.
        Vec3 vector = property.get(*node);
        vector[index] = value;
        property.set(*node, vector);
    };
    return Tweens::Float(*node, get, set, to, seconds);
}

}  // namespace

namespace Tweens {

Tween Move(Ref<Node> node, Vec3 to, float seconds) {
    return Whole(node, WorldPosition, to, seconds);
}

Tween Move(Ref<Node> node, Axis axis, float to, float seconds) {
    return OneAxis(node, WorldPosition, axis, to, seconds);
}

Tween LocalMove(Ref<Node> node, Vec3 to, float seconds) {
    return Whole(node, LocalPosition, to, seconds);
}

Tween LocalMove(Ref<Node> node, Axis axis, float to, float seconds) {
    return OneAxis(node, LocalPosition, axis, to, seconds);
}

Tween Scale(Ref<Node> node, Vec3 to, float seconds) {
    return Whole(node, LocalScale, to, seconds);
}

Tween Scale(Ref<Node> node, float to, float seconds) {
    return Scale(node, Vec3(to), seconds);
}

Tween Scale(Ref<Node> node, Axis axis, float to, float seconds) {
    return OneAxis(node, LocalScale, axis, to, seconds);
}

Tween PunchScale(Ref<Node> node, Vec3 amount, float seconds, int vibrato, float elasticity) {
    return Punch(*node, Getter(node, LocalScale), Setter(node, LocalScale), amount, seconds, vibrato,
                 elasticity);
}

Tween LocalRotate(Ref<Node> node, Vec3 degrees, float seconds) {
    const auto nearestStart = [=] {
        Vec3 start = LocalAngles.get(*node);
        // Shifts each start angle by whole turns to within 180 degrees of its target. From 350 to
        // 10, remainder(340, 360) is -20, so the tween runs from -10 to 10.
        for (int i = 0; i < 3; ++i) start[i] = degrees[i] + std::remainder(start[i] - degrees[i], 360.0f);
        return start;
    };
    return Vector(*node, nearestStart, Setter(node, LocalAngles), degrees, seconds);
}

Tween LocalSpin(Ref<Node> node, Vec3 degrees, float seconds) {
    // Keeps the start as read, so the turn is not shortened to the nearest way round.
    return Whole(node, LocalAngles, degrees, seconds);
}

}  // namespace Tweens
