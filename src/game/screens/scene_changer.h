#pragma once

#include <string>

#include "engine/scene/component.h"

class Image;

/// On the start scene: reports the game's first screen and counts the start.
class SceneChanger : public Component {
public:
    // Not read.
    std::string SceneToChange;
    float Delay = 0;
    Ref<Image> _image;

    /// Loads the gameplay scene after a fixed wait, for a start scene without a loading screen.
    Routine Open();

private:
    void OnCreate() override;
};
