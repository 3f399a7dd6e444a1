/*
 * Drops one random prefab at a time inside the collider's box until the count given to Init is
 * reached, which requires that box to exist before the first drop.
 */
#include "game/level/falling_objects_spawner.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/framework_names.h"
#include "game/pieces/slicable_data.h"

void FallingObjectsSpawner::Init(std::vector<Template> prefabs, int count, float delay, bool enableOutlines) {
    _prefabs = std::move(prefabs);
    _count = count;
    _delay = delay;
    _enableOutlines = enableOutlines;
    _untilDrop = 0;
}

void FallingObjectsSpawner::OnStart() {
    _area = GetNode().Get<BoxCollider2D>();
    GenericLevelLoader* levelLoader = nullptr;
    // A negative level would turn into a huge unsigned seed, so it is raised to 0 first.
    if (TryGetService(levelLoader))
        Random().Seed(static_cast<std::uint64_t>(std::max(levelLoader->LastLoadedLevel(), 0)));
}

void FallingObjectsSpawner::OnFrame() {
    if (_prefabs.empty() || _dropped >= _count) return;
    _untilDrop -= Time::Delta();
    if (_untilDrop > 0) return;
    // Adding the delay keeps the overshoot: with a delay of 0.5, a timer at -0.02 restarts at
    // 0.48, so late frames do not stretch the rhythm.
    _untilDrop += _delay;
    Drop();
}

void FallingObjectsSpawner::Drop() {
    const Rect box = _area->Bounds();
    const float x = Random().Range(box.min.x, box.max.x);
    const float y = Random().Range(box.min.y, box.max.y) + HeightPerDrop * static_cast<float>(_dropped);
    PlaceCutObject(Random().Pick(_prefabs), {.position = Vec3(x, y, 0), .rotation = NoRotation},
                   _enableOutlines);
    ++_dropped;
}
