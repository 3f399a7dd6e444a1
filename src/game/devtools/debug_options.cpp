/*
 * Holds the process's one DebugOptions, built on the first call of Current, and passes a wipe of
 * the saved data to the save system if one is registered.
 */
#include "game/devtools/debug_options.h"

#include "engine/core/log.h"
#include "game/framework_names.h"

DebugOptions& DebugOptions::Current() {
    static DebugOptions options;
    return options;
}

void DebugOptions::RemoveAllSavedData() {
    if (ISaveSystem* save = nullptr; TryGetService(save)) {
        save->RemoveAllData();
    } else {
        Log::Warning("Save system not found");
    }
}
