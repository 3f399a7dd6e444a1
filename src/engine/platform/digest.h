#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Digests are given as lower-case hexadecimal digits.
namespace Digest {
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
}  // namespace Digest

/// The standard alphabet, padded, without line breaks.
namespace Base64 {
std::string Encode(std::string_view bytes);
std::optional<std::string> Decode(std::string_view text);
}  // namespace Base64
