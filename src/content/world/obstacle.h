#pragma once

#include <optional>
#include <vector>

#include "engine/physics/polygon.h"
#include "engine/platform/json_field.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

/// One rigid obstacle of a level, in world space.
struct Obstacle {
    /// A rounded bar, or a disc when its ends are the same.
    struct Capsule {
        Vec2 from;
        Vec2 to;
        float radius = 0;
    };
    /// There and back, without end.
    template <class Amount>
    struct Travel {
        Amount by;
        float seconds = 1;
        Ease ease = Ease::InOutSine;
    };

    std::vector<Capsule> capsules;
    std::vector<Polygon> polygons;
    Vec2 pivot{0};
    float spin = 0;
    std::optional<Travel<float>> swing;
    std::optional<Travel<Vec2>> move;
    std::optional<float> bounce;
    std::optional<float> grip;
    /// Otherwise it lies behind the fruit and touches nothing.
    bool solid = true;

    static Obstacle Read(const JsonField& field);
    bool Turns() const { return swing || spin != 0; }
    /// Returns the node that moves.
    Node& AddTo(Node& parent) const;
};

/// A plank that can be cut, pinned at both ends.
void AddWafer(Node& parent, Vec2 from, Vec2 to);
