#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/platform/phone.h"
#include "services/sdk/android.h"
#include "services/sdk/singleton.h"

class JsonRecord;

/// The SDK's codes for its login platforms.
enum class LOGINTYPE { WECHATPAY = 1, ALIPAY = 8 };

namespace Qm {

struct SocialUserInfo {
    std::string openid;
    /// Never logged.
    std::string accesstoken;
    std::string nickname;
    std::string headimgUrl;

    static SocialUserInfo Read(const JsonRecord& record);
};

/// WeChat and Alipay login. A reply goes to the callback that was given last.
class SocialManager : public Extend::MonoSingleton<SocialManager, SocialAndroid>, public IPhoneReceiver {
public:
    using UserInfoCallback = Listener<bool, const SocialUserInfo&>;

    void Login(LOGINTYPE platform, Listener<bool> callback);
    void GetUserInfo(LOGINTYPE platform, UserInfoCallback callback);

private:
    void OnPhoneMessage(std::string_view method, const std::string& text) override;
    void LoginCallBack(const std::string& reply);
    void GetUserInfoCallBack(const std::string& reply);

    Listener<bool> loginCallFun;
    UserInfoCallback getUserInfoCallFun;
};

}  // namespace Qm
