#pragma once

#include "engine/scene/component.h"

/// The first-play hint: one a process, kept across scenes, so its node must be a canvas of its own. A touch
/// dismisses it, though not while the kit covers the level with another of its tabs.
class KeepTutorialHidden : public Component {
private:
    void OnCreate() override;
    void OnFrame() override;

    static inline bool created = false;
};
