#pragma once

#include <optional>
#include <string_view>

#include "standins/phone/dialog.h"

/// What the phone's dialogs say.
namespace DialogTexts {

DialogText RewardedAdvert();
DialogText PlainAdvert();
DialogText Login();
DialogText Exit();
/// The page that a method of the SDK opens, if it is one of those that take no arguments.
std::optional<DialogText> PageOpenedBy(std::string_view method);
DialogText WebPage(std::string title);

}  // namespace DialogTexts
