/*
 * Sends login and user-info requests to the phone and turns its text replies into callbacks. Each
 * request stores its callback before the call goes out, so that even an immediate reply finds it.
 * `OnPhoneMessage` then picks the handler by the method name.
 */
#include "services/sdk/social_manager.h"

#include "services/json_record.h"
#include "services/secrets.h"

namespace Qm {
namespace {

// A successful reply is the user's JSON with "#true" behind it; the ending is cut off before
// parsing, and a reply with another ending gives no user info.
std::optional<SocialUserInfo> ReadUserInfoReply(std::string_view reply) {
    constexpr std::string_view SuccessEnding = "#true";
    if (!reply.ends_with(SuccessEnding)) return std::nullopt;
    reply.remove_suffix(SuccessEnding.size());
    return TryReadJson(reply, SocialUserInfo::Read);
}

}  // namespace

SocialUserInfo SocialUserInfo::Read(const JsonRecord& record) {
    SocialUserInfo info;
    record.Read("openid", info.openid);
    record.Read("accesstoken", info.accesstoken);
    record.Read("nickname", info.nickname);
    record.Read("headimgUrl", info.headimgUrl);
    return info;
}

void SocialManager::Login(LOGINTYPE platform, Listener<bool> callback) {
    loginCallFun = std::move(callback);
    Platform().Login(static_cast<int>(platform));
}

void SocialManager::GetUserInfo(LOGINTYPE platform, UserInfoCallback callback) {
    getUserInfoCallFun = std::move(callback);
    Platform().GetUserInfo(static_cast<int>(platform));
}

void SocialManager::OnPhoneMessage(std::string_view method, const std::string& text) {
    if (method == "LoginCallBack") LoginCallBack(text);
    if (method == "GetUserInfoCallBack") GetUserInfoCallBack(text);
}

void SocialManager::LoginCallBack(const std::string& reply) {
    // Only the exact text "true" counts as success.
    loginCallFun(reply == "true");
}

void SocialManager::GetUserInfoCallBack(const std::string& reply) {
    // The reply can carry the access token, so it is masked before logging.
    Log::Info("Social result = {0}", MaskSecrets(reply));
    const std::optional<SocialUserInfo> info = ReadUserInfoReply(reply);
    // On failure the callback still runs, with false and an empty record.
    getUserInfoCallFun(info.has_value(), info.value_or(SocialUserInfo()));
}

}  // namespace Qm
