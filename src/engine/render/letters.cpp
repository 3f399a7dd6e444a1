/*
 * Reads text into letters, each with its look and the bytes it came from, and tells where a line
 * may break. With markup on, PairedTags first finds the tags that nest properly. ReadLetters then
 * walks the bytes with a stack of looks, which those tags push and pop, and decodes the characters
 * between them. Malformed or unpaired tags stay in the text as ordinary characters.
 */
#include "engine/render/letters.h"

#include <bit>
#include <map>

#include "engine/core/format.h"

namespace {

constexpr std::u32string_view NeverFirst = U" ,.!?:;)]}%，。、！？：；）】》〉」』”’…～·％";
constexpr std::u32string_view NeverLast = U"([{¥（【《〈「『“‘￥";

struct Decoded {
    char32_t code = U'?';
    std::size_t length = 1;
};

/// The first character; a byte that starts none is a question mark.
Decoded Decode(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return {lead, 1};
    // One leading 1 bit marks a continuation byte, which cannot start a character. Failures take
    // up a single byte, so the next one gets its own try.
    if (length == 1 || length > 4 || length > bytes.size()) return {};
    // The mask drops the length bits: for C3 A9 the lead leaves 3, and 3 << 6 | 0x29 gives U+00E9.
    char32_t code = lead & (0x7f >> length);
    for (const char next : bytes.substr(1, length - 1)) {
        if ((next & 0xc0) != 0x80) return {};
        code = code << 6 | (next & 0x3f);
    }
    // Refuses characters written longer than needed: C0 80 would give 0, which is below the 0x80
    // that two bytes start from.
    constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    return code < SmallestOfLength[length] || code > 0x10ffff || surrogate ? Decoded()
                                                                           : Decoded{code, length};
}

std::optional<Color> ParseColor(std::string_view text) {
    static const std::map<std::string_view, std::uint32_t> named{
        {"black", 0x000000},  {"blue", 0x0000ff}, {"green", 0x008000}, {"grey", 0x808080},
        {"orange", 0xffa500}, {"red", 0xff0000},  {"white", 0xffffff}, {"yellow", 0xffff00}};
    const auto known = named.find(text);
    return known == named.end() ? Color::Parse(text) : Color::Hex(known->second);
}

struct Tag {
    std::string_view name;
    std::size_t length = 0;
    bool closes = false;
    std::optional<Color> color;
    std::optional<float> size;
};

/// The tag that `text` starts with, if it is a well-formed one.
std::optional<Tag> ParseTag(std::string_view text) {
    constexpr std::size_t LongestTag = 24;
    constexpr double LargestSize = 500;
    // The limit includes both brackets, and spares a lone one a search through the whole text.
    const std::size_t end = text.substr(0, LongestTag).find('>');
    if (end == text.npos) return std::nullopt;
    const std::string_view body = text.substr(1, end - 1);
    // The name leaves out the slash, so that it equals the opening tag's name.
    if (body == "/b" || body == "/color" || body == "/size") return Tag{body.substr(1), end + 1, true};
    if (body == "b") return Tag{body, end + 1};

    const std::size_t equals = body.find('=');
    if (equals == body.npos) return std::nullopt;
    Tag tag{body.substr(0, equals), end + 1};
    const std::string value = ReplaceAll(std::string(body.substr(equals + 1)), "\"", "");
    if (tag.name == "color") tag.color = ParseColor(value);
    // An empty optional is not greater than 0, so a value that is no number fails here.
    if (const auto size = ParseDouble(value); tag.name == "size" && size > 0 && size <= LargestSize) {
        tag.size = static_cast<float>(*size);
    }
    // An unknown name or a bad value has set neither, and the tag counts as plain text.
    return tag.color || tag.size ? std::optional(tag) : std::nullopt;
}

/// The tags that open and close in proper pairs, by offset.
std::map<std::size_t, Tag> PairedTags(std::string_view text) {
    std::map<std::size_t, Tag> paired;
    std::vector<std::pair<std::size_t, Tag>> open;
    for (std::size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
        const std::optional<Tag> tag = ParseTag(text.substr(at));
        if (tag && !tag->closes) {
            open.emplace_back(at, *tag);
        } else if (tag && !open.empty() && open.back().second.name == tag->name) {
            // Both enter together, so each closing tag that ReadLetters meets has a look to pop.
            // Only the innermost open tag can be closed: when b and then size are open, a closing
            // b pairs with nothing, and all three stay text.
            paired.insert({open.back(), {at, *tag}});
            open.pop_back();
        }
    }
    return paired;
}

// What the tag does not set is inherited from the look around it; a size replaces the outer one
// and does not scale it.
Letter Within(const Tag& tag, Letter look) {
    if (tag.color) look.color = tag.color;
    look.size = tag.size.value_or(look.size);
    look.bold |= tag.name == "b";
    return look;
}

}  // namespace

std::vector<Letter> ReadLetters(std::string_view utf8, const TextStyle& style) {
    const std::map<std::size_t, Tag> tags = style.markup ? PairedTags(utf8) : std::map<std::size_t, Tag>();
    // The style's own look lies at the bottom and is never popped, since closing tags come only in
    // pairs.
    std::vector<Letter> looks{{.size = style.size, .bold = style.bold}};
    std::vector<Letter> letters;
    for (std::size_t at = 0; at < utf8.size();) {
        if (const auto found = tags.find(at); found != tags.end()) {
            const Tag& tag = found->second;
            if (tag.closes) {
                looks.pop_back();
            } else {
                looks.push_back(Within(tag, looks.back()));
            }
            at += tag.length;
            continue;
        }
        const Decoded decoded = Decode(utf8.substr(at));
        Letter& letter = letters.emplace_back(looks.back());
        letter.code = decoded.code == U'\t' ? U' ' : decoded.code;
        // Offsets count bytes of the original text, tags included, so they jump where a tag was
        // skipped.
        letter.offset = at;
        letter.length = decoded.length;
        at += decoded.length;
    }
    return letters;
}

bool IsWide(char32_t code) {
    // From the CJK radicals upwards, which takes in emoji as well.
    return code >= 0x2e80;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // The space is in NeverFirst, so a run of spaces can break only after its last one.
    if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) return false;
    return before == U' ' || IsWide(before) || IsWide(after);
}
