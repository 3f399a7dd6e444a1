#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/devtools/debug_id_resolver.h"

/// Gets the player's id into the options console. It must follow the start-up component, which makes the
/// event bus when it is created and the id when the first scene starts running.
class PlayerIdWatcher : public Component {
    void OnCreate() override;

    std::optional<Ferrobin::Framework::DebugIdResolver> _resolver;
};
