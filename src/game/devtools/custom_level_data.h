#pragma once

#include <vector>

#include "engine/core/math.h"
#include "framework/save/save_system.h"

/// One fruit of a custom level.
struct LevelSlicableData {
    /// The kind of fruit.
    int Id = 0;
    /// In the world.
    Vec3 Position{0};
    Vec3 Scale{1};
    /// Degrees about z.
    float Rotation = 0;
};

/// The level that the level editor keeps in the save store.
struct CustomLevelData {
    int LevelLayoutId = 0;
    /// In the order of their placing.
    std::vector<LevelSlicableData> Slicables;

    /// Empty when none is saved or it cannot be read.
    static CustomLevelData Load(const Ferrobin::ISaveSystem& store);
    void Save(Ferrobin::ISaveSystem& store) const;
};
