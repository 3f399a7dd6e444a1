#pragma once

#include <string>

namespace Grellow {

/// A fuller form of the player's identity. The game keeps the global `WechatUserInfo` instead.
struct WechatUserInfo {
    std::string openid;
    std::string accesstoken;
    std::string nickname;
    std::string headimgUrl;
    int sex = 0;
};

}  // namespace Grellow
