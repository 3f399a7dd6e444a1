#pragma once

#include <map>
#include <string>

#include "engine/core/signal.h"
#include "engine/platform/phone.h"
#include "services/sdk/android.h"
#include "services/sdk/singleton.h"

namespace Qm {

/// The player's cash account at the publisher.
class NetCashManager : public Extend::MonoSingleton<NetCashManager, NetCashAndroid>, public IPhoneReceiver {
public:
    /// Success, the action's key, and its description.
    using NetCashInfoCallback = Listener<bool, const std::string&, const std::string&>;

    /// Replaces the callback of an earlier login.
    void NetCashLogin(NetCashInfoCallback callback);

private:
    void OnPhoneMessage(std::string_view method, const std::string& text) override;
    void GetNetCashInfoCallBack(const std::string& reply);

    std::map<std::string, NetCashInfoCallback> dicFunc;
};

}  // namespace Qm
