#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The account that a withdrawal is paid to.
struct WechatUserInfo {
    std::string openid;
    /// A secret: whatever holds it goes to the log only through `MaskSecrets`.
    std::string accesstoken;
    std::string nickname;
    std::string headimgUrl;

    /// Nothing for a text that is empty, damaged or names no account.
    static std::optional<WechatUserInfo> FromJson(std::string_view text);
    std::string ToJson() const;
};
