#pragma once

#include <map>
#include <string>

#include "engine/platform/phone.h"

/// `Ask` shows a placeholder on screen; `Reward` and `Skip` answer in the next frame; `None` is never ready.
enum class AdvertPolicy { Ask, Reward, Skip, None };
enum class LoginPolicy { Ask, Accept, Refuse };

struct PhoneOptions {
    /// Results by method name, in place of the phone's own.
    std::map<std::string, PhoneValue, std::less<>> answers;
    AdvertPolicy adverts = AdvertPolicy::Ask;
    LoginPolicy login = LoginPolicy::Ask;
    /// The picture of the made-up identity.
    std::string avatarUrl;
};
