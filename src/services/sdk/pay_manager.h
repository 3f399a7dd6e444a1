#pragma once

#include "services/sdk/singleton.h"

namespace Qm {

/// The SDK's own exit dialog and its page of other games.
class PayManager : public Extend::MonoSingleton<PayManager> {
public:
    bool IsSupportExit();
    void OpenExitGame();
    void OpenMoreGame();
};

}  // namespace Qm
