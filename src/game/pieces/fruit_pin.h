#pragma once

#include "engine/scene/component.h"

/// The head of the hinge on its node. It lets go of a piece that is too small to be cut free, which would
/// keep the level from ending, and it goes when the hinge holds nothing any more.
class FruitPin : public Component {
private:
    void OnFrame() override;
};
