/*
 * Builds the withdrawal help address from the configured host and the escaped app id, then opens
 * it.
 */
#include "services/sdk/core_manager.h"

#include "engine/net/http.h"
#include "services/settings.h"

namespace Qm {

void CoreManager::OpenWithdrawalHelp() {
    OpenActivityWeb(ServiceSettings::Get().helpUrl + "/tx/txsm.html?appid=" + Http::Escape(GetAppid()),
                    "提现说明");
}

}  // namespace Qm
