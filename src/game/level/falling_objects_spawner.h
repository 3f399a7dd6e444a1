#pragma once

#include <vector>

#include "engine/scene/template.h"

class BoxCollider2D;

/// Drops a level's objects one by one from the box collider on its node, each from higher up than the last.
/// It seeds the shared random source with the level, so the same play gets the same drops.
class FallingObjectsSpawner : public Component {
public:
    static constexpr float HeightPerDrop = 7;

    void Init(std::vector<Template> prefabs, int count, float delay, bool enableOutlines);

private:
    void OnStart() override;
    void OnFrame() override;

    void Drop();

    std::vector<Template> _prefabs;
    int _count = 0;
    float _delay = 0;
    bool _enableOutlines = false;
    Ref<BoxCollider2D> _area;
    int _dropped = 0;
    float _untilDrop = 0;
};
