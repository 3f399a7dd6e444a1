#pragma once

#include <vector>

#include "engine/platform/json_field.h"
#include "game/level/level_data.h"
#include "game/level/zoning_data.h"

/// Every level and zone of the game.
struct Catalogue {
    std::vector<LevelGroup> groups;
    LevelDataList bonusLevels;
    ZoningData zoning;

    /// Also reads and checks every file that it names.
    static Catalogue Read(const JsonField& file);
    /// The game's own; read once.
    static const Catalogue& Get();
};
