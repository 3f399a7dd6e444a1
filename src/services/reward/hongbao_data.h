#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "services/identity/wechat_user_info.h"
#include "services/reward/tixian_records.h"

/// The balance report.
class HongbaoData {
public:
    static inline bool haveSendAmount = false;

    /// Reports the kit's balance, unless that has succeeded before or the network date is unknown.
    static void SendAmountToServer();

    // An earlier client with lists of its own. The screens use `HongBaoMsg`.
    static inline std::vector<Grellow::TixianConfigActivity> tixianConfigs;
    static inline std::vector<Grellow::TixianHistory> tixianRecords;
    static inline std::string descUrl;

    /// A success also marks the user as old.
    static void SendTixianConfigRequest(Listener<bool> callback);
    /// Sends nothing; without a user it calls `needLogin`.
    static void SendTixianToServer(const std::optional<WechatUserInfo>& user,
                                   const Grellow::TixianConfigActivity& tier, const Listener<>& needLogin);
    /// The amount of the first special tier that is still open, or 0.
    static float GetSpecialHongbaoConf();
    static void SendReachGoalEventRequest() {}
    static void SendEventRequest() {}
    static void SendWxLoginEventRequest() {}
};
