#pragma once

#include <string>

#include "engine/core/format.h"
#include "framework/text/localization_manager.h"

/// What the player reads for the level with this index from 0.
inline std::string LevelTitle(int level) {
    return ReplaceAll(LocalizationManager::T("LEVEL {0}"), "{0}", ToText(level + 1LL));
}
