#pragma once

#include <vector>

#include "engine/scene/template.h"

/// Whole fruits in 3D. Their cut faces show the pictures of the flat ones.
std::vector<Template> RoundFruits();
