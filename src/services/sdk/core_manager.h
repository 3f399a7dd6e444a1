#pragma once

#include <string>

#include "services/sdk/singleton.h"

namespace Qm {

/// Who this installation is, and the publisher's web pages.
class CoreManager : public Extend::MonoSingleton<CoreManager> {
public:
    std::string GetChannel();
    std::string GetPrjid();
    std::string GetLsn();
    std::string GetAppid();
    std::string GetImei();
    std::string GetPackageName();
    std::string GetAppName();

    void OpenPrivacyPolicy();
    void OpenUserAgreementByWeb();
    void OpenUserAgreementNoCompany();
    void OpenFeedback();
    void OpenActivityWeb(const std::string& url, const std::string& title);
    /// The page that explains withdrawals, which both withdraw screens link to.
    void OpenWithdrawalHelp();
};

}  // namespace Qm
