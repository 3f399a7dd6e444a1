#pragma once

#include "services/sdk/singleton.h"

namespace Qm {

class ToolManager : public Extend::MonoSingleton<ToolManager> {
public:
    /// One vibration.
    void ShockPhone();
    void ApplicationExit();
};

}  // namespace Qm
