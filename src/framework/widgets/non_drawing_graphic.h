#pragma once

#include "engine/ui/graphic.h"

namespace Ferrobin::Framework::UI {

/// An invisible touch area.
class NonDrawingGraphic : public Graphic {
public:
    void OnPopulateMesh(UiMesh& mesh) const override { mesh.Clear(); }
};

}  // namespace Ferrobin::Framework::UI
