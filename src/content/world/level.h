#pragma once

#include <string>

#include "engine/platform/json_field.h"
#include "game/level/level_data.h"

/// Checks a level's file and makes its templates.
LevelData ReadLevel(const std::string& name, const JsonField& file);
