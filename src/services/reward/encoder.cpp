/*
 * Puts a UTF-8 text into the named character set and then takes its MD5 or Base64. Both go through
 * `BytesIn`, which gives nothing when iconv does not know the set or cannot convert the text.
 */
#include "services/reward/encoder.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

#include <iconv.h>

#include "engine/platform/digest.h"

namespace Grellow {

namespace {

std::optional<std::string> BytesIn(const std::string& encoding, std::string text) {
    if (encoding == Encoder::Utf8) return text;

    // Room for the widest characters, and for a byte-order mark before them.
    constexpr std::size_t WidestCharacter = 4;
    // "ab" gets (2 + 1) * 4 = 12 bytes.
    std::string bytes((text.size() + 1) * WidestCharacter, '\0');
    char* from = text.data();
    char* to = bytes.data();
    std::size_t unread = text.size();
    std::size_t room = bytes.size();

    const iconv_t converter = iconv_open(encoding.c_str(), Encoder::Utf8);
    // `iconv_open` reports failure as -1 cast to its handle type, not as null.
    if (reinterpret_cast<std::intptr_t>(converter) == -1) return std::nullopt;
    // A positive result counts characters that were converted irreversibly, so it is refused along
    // with the error value -1.
    const bool converted = iconv(converter, &from, &unread, &to, &room) == 0;
    iconv_close(converter);
    if (!converted) return std::nullopt;
    // `room` is now what is left: with 8 of 12 bytes unused, the first 4 are the result.
    return bytes.substr(0, bytes.size() - room);
}

}  // namespace

std::string Encoder::EncodeMD5(std::string_view text, const std::string& encoding) {
    const std::optional<std::string> bytes = BytesIn(encoding, std::string(text));
    if (!bytes) throw std::invalid_argument("The text cannot be encoded as " + encoding);
    return Digest::Md5(*bytes);
}

std::string Encoder::EncodeBase64(std::string_view text, const std::string& encoding) {
    const std::optional<std::string> bytes = BytesIn(encoding, std::string(text));
    return bytes ? Base64::Encode(*bytes) : std::string(text);
}

}  // namespace Grellow
