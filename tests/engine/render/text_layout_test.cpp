/*
 * Lays out short texts and checks line breaks, markup stripping, measured sizes and caret
 * positions. Expected widths come from the layout's own measuring or from full-width characters
 * that are as wide as the font size. Offsets count bytes, while positions have y growing upwards,
 * so lines further down have smaller y.
 */
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

namespace {

constexpr TextStyle TopLeft{.size = 20, .horizontal = HorizontalAlign::Left, .vertical = VerticalAlign::Top};

/// The text of each line when the box is as wide as `widest`.
std::vector<std::string> LinesOf(const std::string& text, std::string_view widest) {
    const TextLayout layout(text, TopLeft, {{0, 0}, {TextLayout::Measure(widest, TopLeft).x, 0}});
    std::vector<std::string> lines;
    for (int line = 0; line < layout.LineCount(); ++line) {
        const float y = -(static_cast<float>(line) + 0.5f) * TopLeft.size * TextLayout::LineHeight;
        const std::size_t first = layout.OffsetAt({-1, y});
        lines.push_back(text.substr(first, layout.OffsetAt({1000, y}) - first));
    }
    return lines;
}

TEST(TextLayout, BreaksBetweenWordsAndBetweenChineseCharactersWithoutStrandingPunctuation) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(LinesOf("one two three", "one two"), (Lines{"one two", "three"}));
    EXPECT_EQ(LinesOf("one two three", "one two thr"), (Lines{"one two", "three"}));
    EXPECT_EQ(LinesOf("mmmmm", "mm"), (Lines{"mm", "mm", "m"}));
    EXPECT_EQ(LinesOf("a\n\nb\n", "wide"), (Lines{"a", "", "b", ""}));
    EXPECT_EQ(LinesOf("恭喜发财", "一二三"), (Lines{"恭喜发", "财"}));
    // Three characters fit, but the comma would then open the second line, so the character before
    // it moves down too.
    EXPECT_EQ(LinesOf("恭喜发，财", "一二三"), (Lines{"恭喜", "发，财"}));
    EXPECT_EQ(LinesOf("提现（微）", "一二三"), (Lines{"提现", "（微）"}));
    EXPECT_EQ(LinesOf("红包", ""), (Lines{"红", "包"}));
}

TEST(TextLayout, BrokenMarkupAndBadBytesReadAsPlainText) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<color=#f00>a<size=9>b</size></color><b>c</b>", "abc"},
        {"<color=red>open", "<color=red>open"},
        {"stray</color>", "stray</color>"},
        {"<color=#12>a</color>", "<color=#12>a</color>"},
        {"<size=1e9>a</size>", "<size=1e9>a</size>"},
        {"1 < 2 <b>3</b> <", "1 < 2 3 <"},
        {"a\xff\xe7\xba", "a???"},
        {"\xc0\xaf\xed\xa0\x80红", "?????红"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(TextLayout::WithoutMarkup(text), plain);
}

TEST(TextLayout, SizeMarkupCountsUnlessMarkupIsOff) {
    // The width is 40 + 20 = 60, and the tallest character sets the line height.
    EXPECT_EQ(TextLayout::Measure("<size=40>红</size>包", TopLeft), Vec2(60, 40 * TextLayout::LineHeight));
    EXPECT_GT(TextLayout::Measure("<b></b>", {.markup = false}).x, 0);
    EXPECT_EQ(TextLayout::Measure("<b></b>", {}).x, 0);
}

TEST(TextLayout, CaretsFollowTheAlignedCharacters) {
    const Rect box{{100, 0}, {300, 100}};
    const TextLayout layout("红包", {.size = 20, .horizontal = HorizontalAlign::Right}, box);
    // Two characters of 20 end at the right edge, so the text starts at 300 - 40 = 260.
    EXPECT_EQ(layout.CaretAt(0).Center(), Vec2(260, 50));
    // Each character takes three bytes, so offset 3 lies between them; 99 is past the end and
    // clamps to it.
    EXPECT_EQ(layout.CaretAt(3).Center(), Vec2(280, 50));
    EXPECT_EQ(layout.CaretAt(99).Center(), Vec2(300, 50));
    EXPECT_EQ(layout.OffsetAt({284, 50}), 3u);
    EXPECT_EQ(TextLayout("", {}, box).CaretAt(0).Center(), box.Center());
}

}  // namespace
