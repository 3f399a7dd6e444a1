#pragma once

#include <string>

#include "engine/scene/component.h"

class Label;
class Slider;

/// A loading screen: shows how far the next scene has loaded, reports how long that took, and lets it in.
class LoadAsyncScene : public Component {
public:
    Ref<Label> progress;
    Ref<Slider> slider;
    std::string nextSceneName;

private:
    void OnStart() override;

    Routine Load();

    double startTime = 0;
};
