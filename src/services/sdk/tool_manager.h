/*
 * Passes vibration and exit requests to the `ToolAndroid` held by the singleton base; neither
 * gives an answer back.
 */
#pragma once

#include "services/sdk/android.h"
#include "services/sdk/singleton.h"

namespace Qm {

class ToolManager : public Extend::MonoSingleton<ToolManager, ToolAndroid> {
public:
    /// One vibration.
    void ShockPhone() { Platform().ShockPhone(); }
    void ApplicationExit() { Platform().ApplicationExit(); }
};

}  // namespace Qm
