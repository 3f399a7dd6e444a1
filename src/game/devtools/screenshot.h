#pragma once

#include "engine/scene/component.h"

/// The space key saves a picture of the screen, at twice its resolution, into the data folder.
class screenshot : public Component {
public:
    /// In the editor, setting this takes one too.
    bool TakeAShot = false;

private:
    void OnFrame() override;

    Routine Shoot();
};
