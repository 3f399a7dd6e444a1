#pragma once

#include "engine/platform/json_field.h"
#include "game/knives/knife_data.h"

/// Also reads and checks the file of every knife that it names.
KnifeShopData ReadKnifeCollection(const JsonField& file);
KnifeData ReadKnife(std::string name, const JsonField& file);

/// The game's own; read once.
const KnifeShopData& KnifeCollection();
