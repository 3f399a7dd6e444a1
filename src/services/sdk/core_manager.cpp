#include "services/sdk/core_manager.h"

#include "engine/net/http.h"
#include "engine/platform/phone.h"
#include "services/settings.h"

namespace Qm {

std::string CoreManager::GetChannel() {
    return Phone::Ask<std::string>("getChannel");
}

std::string CoreManager::GetPrjid() {
    return Phone::Ask<std::string>("getPrjid");
}

std::string CoreManager::GetLsn() {
    return Phone::Ask<std::string>("getLsn");
}

std::string CoreManager::GetAppid() {
    return Phone::Ask<std::string>("getAppid");
}

std::string CoreManager::GetImei() {
    return Phone::Ask<std::string>("getImei");
}

std::string CoreManager::GetPackageName() {
    return Phone::Ask<std::string>("getPkgName");
}

std::string CoreManager::GetAppName() {
    return Phone::Ask<std::string>("getAppName");
}

void CoreManager::OpenPrivacyPolicy() {
    Phone::Call("openPrivacyPolicy");
}

void CoreManager::OpenUserAgreementByWeb() {
    Phone::Call("openUserAgreementByWeb");
}

void CoreManager::OpenUserAgreementNoCompany() {
    Phone::Call("openUserAgreementNoCompany");
}

void CoreManager::OpenFeedback() {
    Phone::Call("openFeedback");
}

void CoreManager::OpenActivityWeb(const std::string& url, const std::string& title) {
    Phone::Call("openActivityWeb", {url, title});
}

void CoreManager::OpenWithdrawalHelp() {
    OpenActivityWeb(ServiceSettings::Get().helpUrl + "/tx/txsm.html?appid=" + Http::Escape(GetAppid()), "提现说明");
}

}  // namespace Qm
