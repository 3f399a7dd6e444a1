#pragma once

#include "services/sdk/android.h"
#include "services/sdk/singleton.h"

namespace Qm {

/// The SDK's own exit dialog and its page of other games.
class PayManager : public Extend::MonoSingleton<PayManager, PayAndroid> {
public:
    bool IsSupportExit() { return Platform().IsSupportExit(); }
    void OpenExitGame() { Platform().OpenExitGame(); }
    void OpenMoreGame() { Platform().OpenMoreGame(); }
};

}  // namespace Qm
