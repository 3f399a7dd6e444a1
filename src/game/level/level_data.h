#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/template.h"

struct LevelData {
    /// Its root is tagged "Level" and holds "Slicer" and "Slicables/SliceObjectPosition".
    Template LevelPrefab;
    Template CutObjectPrefab;

    /// The level's spawner drops objects in place of `CutObjectPrefab`.
    bool FallingObjectsEnabled = false;
    std::vector<Template> FallingObjectPrefabs;
    int FallingObjectCount = 0;
    float FallingObjectDelay = 0;

    /// How a bonus level looks on the bonus bar.
    Sprite BonusLevelImage;
    Color BonusColor;
    bool BossLevel = false;

    // Not read.
    int MaxMovesOverride = 0;
};

using LevelDataList = std::vector<LevelData>;

/// Not read.
struct RandomLevelData {
    std::vector<Template> LevelPrefabs;
    std::vector<Template> CutObjectPrefabs;
};

/// Not read.
struct MaxCutsLevel {
    int MinLevel = 0;
    int MaxCuts = 30;
};

struct LevelGroup {
    std::string GroupName;
    LevelDataList LevelList;
    /// Played in a cycle once `LevelList` is exhausted.
    LevelDataList RandomLevelList;

    // Not read.
    std::vector<MaxCutsLevel> CutsInLevel;
    bool MaxCutsRotateEnabled = false;
    int SkipLevelsAfterRotation = 0;
    int RotateAfterLevel = 0;

    /// The level of an index from 0.
    const LevelData& LevelAt(int index) const;
};

/// The entry at `index` of a list that repeats without end. A negative index reads as 0.
template <class T>
const T& Cyclic(const std::vector<T>& list, int index) {
    return list.at(static_cast<std::size_t>(std::max(index, 0)) % std::max<std::size_t>(list.size(), 1));
}

inline const LevelData& LevelGroup::LevelAt(int index) const {
    const bool exhausted = index >= std::ssize(LevelList);
    return Cyclic(exhausted && !RandomLevelList.empty() ? RandomLevelList : LevelList, index);
}
