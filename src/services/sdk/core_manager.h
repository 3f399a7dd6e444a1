#pragma once

#include <string>

#include "services/sdk/android.h"
#include "services/sdk/singleton.h"

namespace Qm {

/// Who this installation is, and the publisher's web pages.
class CoreManager : public Extend::MonoSingleton<CoreManager, CoreAndroid> {
public:
    std::string GetChannel() { return Platform().GetChannel(); }
    std::string GetPrjid() { return Platform().GetPrjid(); }
    std::string GetLsn() { return Platform().GetLsn(); }
    std::string GetAppid() { return Platform().GetAppid(); }
    std::string GetImei() { return Platform().GetImei(); }
    std::string GetPackageName() { return Platform().GetPackageName(); }
    std::string GetAppName() { return Platform().GetAppName(); }

    void OpenPrivacyPolicy() { Platform().OpenPrivacyPolicy(); }
    void OpenUserAgreementByWeb() { Platform().OpenUserAgreementByWeb(); }
    void OpenUserAgreementNoCompany() { Platform().OpenUserAgreementNoCompany(); }
    void OpenFeedback() { Platform().OpenFeedback(); }
    void OpenActivityWeb(const std::string& url, const std::string& title) {
        Platform().OpenActivityWeb(url, title);
    }
    /// The page that explains withdrawals, which both withdraw screens link to.
    void OpenWithdrawalHelp();
};

}  // namespace Qm
