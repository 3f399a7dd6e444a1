/*
 * Pins down the exact text of formatted numbers and which texts count as numbers.
 */
#include "engine/core/format.h"

#include <limits>

#include <gtest/gtest.h>

TEST(Format, NumbersReadTheSameEverywhere) {
    // The double 1.005 lies slightly below its decimal form, so 1.01 requires rounding by decimal
    // digits. A value that rounds to zero loses its minus sign. A placeholder without an argument,
    // like {2}, and a stray brace stay as written.
    const std::pair<std::string, const char*> cases[] = {
        {ToText(12.5f), "12.5"},
        {ToText(0.1f + 0.2f), "0.3"},
        {ToText(0.1 + 0.2), "0.3"},
        {ToText(1.0f / 3), "0.3333333"},
        {ToText(1e7f), "1E+07"},
        {ToText(-0.0f), "0"},
        {ToText(std::numeric_limits<float>::quiet_NaN()), "NaN"},
        {Format("{0:0.##}元", 66.0), "66元"},
        {Format("{0:0.##}", 0.3f), "0.3"},
        {Format("{0:0.##}", 97.999), "98"},
        {Format("{0:0.00}", 1.005), "1.01"},
        {Format("{0:0.00}", -0.001), "0.00"},
        {Format("{0:0.00}", -2.5f), "-2.50"},
        {Format("{0:00}:{1:00}", 5, 120), "05:120"},
        {Format("{1} {0} {1}", true, "a"), "a True a"},
        {Format("{\"id\":{0}} {2} {", 7), "{\"id\":7} {2} {"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, OnlyAWholeTextParses) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseDouble("-1.5e2"), -150.0);
    // Trailing characters, a fraction, two signs and a number too large for an int are all
    // refused, as is a text without digits.
    for (const char* text : {"", "4x", "1.5", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
}
