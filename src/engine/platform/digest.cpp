/*
 * Turns bytes into hex digests and Base64 text, and back from Base64, on top of OpenSSL. Both
 * digests run through one helper that differs only in the algorithm passed in. Decoding leans on
 * encoding: a text is accepted only if encoding the result gives the same text again.
 */
#include "engine/platform/digest.h"

#include <array>
#include <span>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/core/failures.h"

namespace {

std::string HexDigest(const EVP_MD* algorithm, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr)) {
        throw FatalError("OpenSSL refuses to compute a digest: allow MD5 and SHA-256 in its configuration.");
    }
    return fmt::format("{:02x}", fmt::join(std::span(digest.data(), size), ""));
}

const unsigned char* Unsigned(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Writable(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string Digest::Md5(std::string_view bytes) {
    return HexDigest(EVP_md5(), bytes);
}

std::string Digest::Sha256(std::string_view bytes) {
    return HexDigest(EVP_sha256(), bytes);
}

std::string Base64::Encode(std::string_view bytes) {
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // OpenSSL also writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Writable(text), Unsigned(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Writable(bytes), Unsigned(text), static_cast<int>(text.size())) < 0)
        return std::nullopt;
    // OpenSSL decodes padding as zero bytes, so they are cut here: "QQ==" fills 3 bytes and loses
    // one for each test, leaving 1.
    bytes.resize(bytes.size() - text.ends_with('=') - text.ends_with("=="));
    // OpenSSL forgives misplaced padding and blanks.
    if (Encode(bytes) != text) return std::nullopt;
    return bytes;
}
