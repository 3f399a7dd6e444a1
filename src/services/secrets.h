#pragma once

#include <string>
#include <string_view>

/// The text with "***" for the value of every field whose name ends in "token", for the salts and the
/// geolocation key, and for `knownSecret`. The text need not be sound JSON. Any thread may call this.
std::string MaskSecrets(std::string text, std::string_view knownSecret = {});
