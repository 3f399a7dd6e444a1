#pragma once

#include "engine/scene/node.h"

/// The way into the debug menu. It sits inside the settings panel, so `Find<DebugCohort>()` tells whether
/// that panel is open.
class DebugCohort : public Component {
public:
    /// Hidden, except with the debug project id.
    Ref<Node> DebugButton;
    /// The contact address, which only the channels that ask for one show.
    Ref<Node> email;

    /// Lays the debug menu over the game.
    void CheckDebugCohort();

private:
    void OnStart() override;
};
