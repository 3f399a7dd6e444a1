#pragma once

#include <string>
#include <string_view>

namespace Grellow {

/// The protocol's two encodings of a text's bytes. `encoding` names a character set, such as "GB18030".
class Encoder {
public:
    static constexpr const char* Utf8 = "UTF-8";

    /// 32 lower-case hexadecimal digits. Throws when the text cannot be put in that character set.
    static std::string EncodeMD5(std::string_view text, const std::string& encoding = Utf8);
    /// Gives the text itself when it cannot be put in that character set.
    static std::string EncodeBase64(std::string_view text, const std::string& encoding = Utf8);
};

}  // namespace Grellow
