#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

/// Marks a 3D object that can be cut.
class Cuttable3DData : public Component {
public:
    /// For the cut faces; without one they look like the outside.
    std::optional<Material> InsideMaterial;
    /// The colours of its juice and splash.
    Gradient ColorGradient;
};
