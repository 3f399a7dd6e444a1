#pragma once

#include <string_view>

/// Registers every scene and every template that is asked for by name. Scene 0 is the start scene and
/// scene 1 the gameplay scene; a variant of that takes its place when it is the first scene to be loaded.
void RegisterContent(std::string_view firstScene);
