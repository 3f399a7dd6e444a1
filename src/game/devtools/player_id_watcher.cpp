#include "game/devtools/player_id_watcher.h"

#include "game/devtools/debug_options.h"
#include "game/framework_names.h"

void PlayerIdWatcher::OnCreate() {
    // The id is announced once a process, so later scenes have nothing to wait for.
    if (!DebugOptions::Current().PlayerId.empty()) return;
    if (IEventManager* events = nullptr; TryGetService(events)) _resolver.emplace(*events);
}
