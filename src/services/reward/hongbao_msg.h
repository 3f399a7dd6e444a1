#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "services/identity/wechat_user_info.h"
#include "services/reward/tixian_records.h"

namespace Grellow {
class TixianConfigResponse;
}

/// The screens' client of the reward server. Callbacks run on the main loop.
class HongBaoMsg {
public:
    /// Success, and the message for the player.
    using TixianCallback = Listener<bool, const std::string&>;

    // From the last successful reply; empty until then. Read them here rather than keep copies: a
    // withdrawal marks its tier complete in this list and replaces the records.
    static inline std::vector<Grellow::TixianConfigActivity> tixianConfigs;
    static inline std::vector<Grellow::TixianHistory> tixianRecords;
    static inline std::string descUrl;

    /// Fetches the tiers and the records. Every reply goes to the callback that was given last. Before
    /// the network date is known nothing is sent and the callback is not called.
    static void SendTixianConfigRequest(Listener<bool> callback = {}, int state = 0);

    /// Withdraws a tier; the callback is called exactly once. Without a user or the network date, or while
    /// another withdrawal is in flight, that is at once and with false.
    static void SendTixianToServer(const std::optional<WechatUserInfo>& user,
                                   const Grellow::TixianConfigActivity& tier, TixianCallback callback);
    static bool IsWithdrawing();

    static bool IsNewUser();
    /// Marks the user as old, whatever the value.
    static void SetIsNewUser(bool);

private:
    friend class HongbaoData;
    using ConfigAction = Listener<const Grellow::TixianConfigResponse&>;

    static void RequestConfig(ConfigAction success, ConfigAction failure, int state = 0);
};
