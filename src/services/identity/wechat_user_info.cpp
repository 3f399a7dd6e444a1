/*
 * Converts the identity from and to JSON. Reading goes through `Qm::SocialUserInfo::Read`, so the
 * keys written by `ToJson` have to stay ones that it understands.
 */
#include "services/identity/wechat_user_info.h"

#include <nlohmann/json.hpp>

#include "services/json_record.h"
#include "services/sdk/social_manager.h"

std::optional<WechatUserInfo> WechatUserInfo::FromJson(std::string_view text) {
    const std::optional<Qm::SocialUserInfo> info = TryReadJson(text, Qm::SocialUserInfo::Read);
    // An identity without an id counts as none, as in `HongBaoAPI::OnUserInfo`.
    if (!info || info->openid.empty()) return std::nullopt;
    return WechatUserInfo{info->openid, info->accesstoken, info->nickname, info->headimgUrl};
}

std::string WechatUserInfo::ToJson() const {
    return JsonText({{"openid", openid},
                     {"accesstoken", accesstoken},
                     {"nickname", nickname},
                     {"headimgUrl", headimgUrl}});
}
