/*
 * Supplies the player's name and id as display text from HongBaoConfigData, and starts the login
 * to the cash account.
 */
#include "cash_ui/kit/player.h"

#include "services/chat/hongbao_config_data.h"
#include "services/identity/hongbao_api.h"

namespace QMTOOL {

std::string PlayerName() {
    return HongBaoConfigData::WechatUserInfoData().value_or(WechatUserInfo()).nickname;
}

std::string PlayerIdText() {
    return "ID:" + HongBaoConfigData::UserIDData().data.userid;
}

void LogInToCashAccount() {
    const auto report = [](bool success) {
        if (success) Log::Info("用户id获取成功");
    };
    // Owned by the process, so the reply is not tied to the panel that asked.
    HongBaoAPI::Instance()->UserLogin({Owner::Process(), report});
}

}  // namespace QMTOOL
