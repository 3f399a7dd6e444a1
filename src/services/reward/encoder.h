#pragma once

#include <string>
#include <string_view>

#include "engine/platform/digest.h"

namespace Grellow {

/// The protocol's two encodings, of a text's UTF-8 bytes.
class Encoder {
public:
    static std::string EncodeMD5(std::string_view text) { return Digest::Md5(text); }
    static std::string EncodeBase64(std::string_view text) { return Base64::Encode(text); }
};

}  // namespace Grellow
