/*
 * Blanks secrets in a text in two passes. Known values are replaced first, wherever they stand;
 * then `MaskFields` looks for names ending in "token" and blanks the value behind each. It scans
 * characters instead of parsing, so a text that is cut short or is no JSON can be masked too.
 */
#include "services/secrets.h"

#include <algorithm>
#include <cctype>

#include "engine/core/format.h"
#include "services/settings.h"

namespace {

constexpr std::string_view Mask = "***";
constexpr std::string_view SecretNameEnding = "token";

/// The position after the next "token" in any case, or the text's size.
std::size_t AfterSecretName(std::string_view text, std::size_t from) {
    // Taking the byte as unsigned keeps `tolower` defined for non-ASCII text.
    const auto sameLetter = [](unsigned char given, char lower) { return std::tolower(given) == lower; };
    const auto name = std::ranges::search(text.substr(from), SecretNameEnding, sameLetter);
    // Without a match the search returns an empty range at the end, which makes this the text's
    // size.
    return static_cast<std::size_t>(name.end() - text.begin());
}

/// The position of the quote that closes a JSON string, or the text's size.
std::size_t ClosingQuote(std::string_view text, std::size_t from) {
    while (from < text.size() && text[from] != '"') from += text[from] == '\\' ? 2 : 1;
    // A backslash as the last character makes the loop step one past the end, hence the clamp.
    return std::min(from, text.size());
}

// `copied` marks how far the input has been dealt with: text before a value is copied, the value
// itself is skipped.
std::string MaskFields(std::string_view text) {
    std::string masked;
    std::size_t copied = 0;
    for (std::size_t at = AfterSecretName(text, 0); at < text.size(); at = AfterSecretName(text, at)) {
        // Backslashes come with JSON that is quoted inside JSON.
        const std::size_t separator = text.find_first_not_of("\\\" \t\r\n", at);
        // A "token" without ":" or "=" behind it names no field, so the search goes on after it.
        if (separator == text.npos || (text[separator] != ':' && text[separator] != '=')) continue;
        std::size_t value = text.find_first_not_of("\\ \t\r\n", separator + 1);
        if (value == text.npos) break;
        const bool quoted = text[value] == '"';
        if (quoted) ++value;
        // An unquoted value ends at a delimiter: "token=abc&x=1" becomes "token=***&x=1".
        at = quoted ? ClosingQuote(text, value) : std::min(text.find_first_of(",}&\"", value), text.size());
        masked.append(text.substr(copied, value - copied)).append(Mask);
        copied = at;
    }
    return masked.append(text.substr(copied));
}

}  // namespace

std::string MaskSecrets(std::string text, std::string_view knownSecret) {
    const ServiceSettings& settings = ServiceSettings::Get();
    for (const std::string_view secret : std::initializer_list<std::string_view>{
             knownSecret, settings.requestSalt, settings.replySalt, settings.geolocationKey}) {
        // Empty entries, such as an omitted `knownSecret`, are skipped.
        if (!secret.empty()) text = ReplaceAll(std::move(text), secret, Mask);
    }
    return MaskFields(text);
}
