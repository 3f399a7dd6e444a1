#include "content/content.h"

#include "engine/scene/scenes.h"

void RegisterContent(std::string_view /*firstScene*/) {}
