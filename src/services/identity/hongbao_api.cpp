/*
 * Runs the player's sign-in, picture and city lookups as chains of callbacks. `Login` uses the
 * stored identity or asks the SDK to log in and then for the user's data; both ways end in
 * `gotoTixian`, which starts the picture download and answers the caller. Failed pictures and
 * location requests go through one delayed retry, while a failed login is reported to the caller.
 * The callbacks and the identity are members, so there is room for one login of each kind at a
 * time.
 */
#include "services/identity/hongbao_api.h"

#include "engine/core/timer.h"
#include "engine/net/http.h"
#include "engine/platform/assets.h"
#include "services/chat/hongbao_config_data.h"
#include "services/port.h"
#include "services/sdk/net_cash_manager.h"
#include "services/secrets.h"
#include "services/settings.h"

namespace {

constexpr LOGINTYPE LoginPlatform = HongBaoConfigData::PayPlatform;
constexpr std::string_view AppIconFile = "AppIcon.png";
constexpr float RetrySeconds = 2;
constexpr float HandOverSeconds = 0.01f;
constexpr std::size_t LongestLocationReply = 64 << 10;

bool IsWebUrl(std::string url) {
    for (char& letter : url) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

void HongBaoAPI::Login(Listener<bool> callback) {
    LoginAction = std::move(callback);
    // With a stored identity the callback runs before `Login` returns, and the SDK is not asked.
    if (const std::optional<WechatUserInfo> stored = HongBaoConfigData::WechatUserInfoData()) {
        WeChatInfo = *stored;
        gotoTixian(true);
        return;
    }
    Log::Info("请求登录:{0}", static_cast<int>(LoginPlatform));
    Qm::SocialManager::Instance().Login(LoginPlatform, {this, &HongBaoAPI::OnLoggedIn});
}

void HongBaoAPI::OnLoggedIn(bool success) {
    if (!success) {
        // Joins the path of a failed user query, so the toast and the callback happen in one
        // place.
        OnUserInfo(false, {});
        return;
    }
    Log::Info("请求登录成功，获取用户数据{0}", static_cast<int>(LoginPlatform));
    Qm::SocialManager::Instance().GetUserInfo(LoginPlatform, {this, &HongBaoAPI::OnUserInfo});
}

void HongBaoAPI::OnUserInfo(bool success, const Qm::SocialUserInfo& info) {
    Log::Info("{0}用户信息获取成功", success);
    // Without an account id nothing could be paid out, whatever the SDK calls the reply.
    if (!success || info.openid.empty()) {
        gotoTixian(false);
        ServicesPort::Get().ShowToast("请登录微信");
        return;
    }
    Log::Info("获取用户数据成功");
    // Must be filled before `gotoTixian`, which takes the picture's URL from it.
    WeChatInfo = {info.openid, info.accesstoken, info.nickname, info.headimgUrl};
    HongBaoConfigData::SetUserInfo(WeChatInfo.ToJson());
    gotoTixian(true);
}

void HongBaoAPI::gotoTixian(bool success) {
    // Only starts the download: the callback below does not wait for the picture.
    if (success) DownloadAvatar(WeChatInfo);
    Log::Info("微信数据获取成功:{0}", success);
    LoginAction(success);
}

void HongBaoAPI::UserLogin(Listener<bool> callback) {
    cbLogin = std::move(callback);
    Log::Info("Login call:");
    Qm::NetCashManager::Instance().NetCashLogin({this, &HongBaoAPI::OnCashLogin});
}

void HongBaoAPI::OnCashLogin(bool success, const std::string& /*action*/, const std::string& text) {
    Log::Info("Login return: {0}, {1}", success, MaskSecrets(text));
    if (success) HongBaoConfigData::SetUserID(text);
    cbLogin(success);
}

void HongBaoAPI::DownloadAvatar(const WechatUserInfo& user) {
    // Skips `DownloadUrl`, so a profile URL equal to `AppIconUrl` is refused instead of reading
    // the file.
    DownloadFromWeb(user.headimgUrl,
                    {this, [](const Sprite& picture) { HongBaoConfigData::WeChatHead = picture; }});
}

void HongBaoAPI::DownloadUrl(const std::string& url, Listener<const Sprite&> action) {
    if (url == AppIconUrl) {
        // A missing file becomes empty bytes and is handled like a failed download.
        OnPictureBytes(url, action, Assets::Exists(AppIconFile) ? Assets::Read(AppIconFile) : "");
    } else {
        DownloadFromWeb(url, action);
    }
}

void HongBaoAPI::DownloadFromWeb(const std::string& url, const Listener<const Sprite&>& action) {
    // A refused URL ends here: the action is not called and nothing is retried.
    if (!IsWebUrl(url)) {
        Log::Warning("A picture was not fetched: its URL is neither http nor https");
        return;
    }
    const auto onResponse = [this, url, action](const HttpResponse& response) {
        OnPictureBytes(url, action, response.IsSuccess() ? response.body : std::string_view());
    };
    Http::Send({.url = url}, {this, onResponse});
}

void HongBaoAPI::OnPictureBytes(const std::string& url, const Listener<const Sprite&>& action,
                                std::string_view bytes) {
    // Ends the chain of retries once the action is gone; otherwise a URL that keeps failing would
    // be asked for without end.
    if (!action) return;
    if (const Sprite picture{Texture::Decode(bytes)}) {
        // The delay applies to the file as well, so the action does not run inside the call to
        // `DownloadUrl`.
        After(HandOverSeconds, {this, [action, picture] { action(picture); }});
    } else {
        // Starts again from `DownloadUrl`, which picks the file or the web anew from the URL.
        RetryLater({this, [this, url, action] { DownloadUrl(url, action); }});
    }
}

void HongBaoAPI::GetLocationInfo() {
    Log::Info("获取地区");
    AskForLocation();
}

void HongBaoAPI::AskForLocation() {
    const ServiceSettings& settings = ServiceSettings::Get();
    const std::string url = Format("{0}/location/ip?ak={1}&coor=bd09ll", settings.geolocationUrl,
                                   Http::Escape(settings.geolocationKey));
    Http::Send({.url = url, .maxBytes = LongestLocationReply}, {this, &HongBaoAPI::OnLocation});
}

void HongBaoAPI::OnLocation(const HttpResponse& response) {
    if (!response.IsSuccess()) {
        RetryLater({this, &HongBaoAPI::AskForLocation});
        return;
    }
    // Only a failed request is retried. A reply that cannot be read gives an empty city, and
    // `CityName` then stays as it was.
    locationInfo = LocationInfo::FromJson(response.body).value_or(LocationInfo());
    const std::string& city = locationInfo.content.address_detail.city;
    if (city.empty()) return;
    CityName = GetCityName(city);
    Log::Info("{0}", CityName);
}

// "北京市" gives "北京". Without a "市", `rfind` gives `npos` and the whole text is kept.
std::string HongBaoAPI::GetCityName(std::string_view city) {
    return std::string(city.substr(0, city.rfind("市")));
}

void HongBaoAPI::RetryLater(Listener<> attempt) {
    const auto retry = [attempt] {
        Log::Info("网络错误重新加载");
        attempt();
    };
    After(RetrySeconds, {this, retry});
}
