#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/render/sprite.h"
#include "services/identity/cash_account.h"
#include "services/identity/location_info.h"
#include "services/identity/mono_singleton.h"
#include "services/identity/wechat_user_info.h"
#include "services/sdk/social_manager.h"

struct HttpResponse;

/// The kit's way to the player's identity, picture and city.
class HongBaoAPI : public MonoSingleton<HongBaoAPI> {
public:
    using UserInfo = CashAccount;

    /// The one URL for which `DownloadUrl` reads a file.
    static constexpr std::string_view AppIconUrl = "assets:/AppIcon.png";

    WechatUserInfo WeChatInfo;
    LocationInfo locationInfo;
    /// Empty until the lookup answers.
    std::string CityName;

    /// Logs in with WeChat unless an identity is stored. The callback gets true when one is known.
    void Login(Listener<bool> callback);
    /// Logs in to the cash account and stores its reply.
    void UserLogin(Listener<bool> callback);

    /// Fetches a picture, trying again every 2 s of game time while that fails and the action's owner
    /// lives. A URL that is neither http, https nor `AppIconUrl` is refused.
    void DownloadUrl(const std::string& url, Listener<const Sprite&> action);
    /// Fetches the identity's picture into `HongBaoConfigData::WeChatHead`.
    void DownloadAvatar(const WechatUserInfo& user);

    /// Starts to look up `CityName`, trying again like `DownloadUrl`.
    void GetLocationInfo();
    /// The text before its last "市".
    static std::string GetCityName(std::string_view city);

private:
    void OnLoggedIn(bool success);
    void OnUserInfo(bool success, const Qm::SocialUserInfo& info);
    void gotoTixian(bool success);
    void OnCashLogin(bool success, const std::string& action, const std::string& text);
    void DownloadFromWeb(const std::string& url, const Listener<const Sprite&>& action);
    void OnPictureBytes(const std::string& url, const Listener<const Sprite&>& action,
                        std::string_view bytes);
    void AskForLocation();
    void OnLocation(const HttpResponse& response);
    void RetryLater(Listener<> attempt);

    Listener<bool> LoginAction;
    Listener<bool> cbLogin;
};
