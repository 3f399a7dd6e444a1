#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/text_layout.h"

/// One character of a text, with what markup says about it.
struct Letter {
    char32_t code = 0;
    /// Of its bytes in the text.
    std::size_t offset = 0;
    std::size_t length = 0;
    float size = 0;
    bool bold = false;
    std::optional<Color> color;

    // Set by the layout.
    float advance = 0;
    float x = 0;
};

/// Decodes UTF-8 and, if the style has it on, markup. Every input gives a result.
std::vector<Letter> ReadLetters(std::string_view utf8, const TextStyle& style);

/// Chinese and the other scripts and punctuation that are set in squares.
bool IsWide(char32_t code);
bool CanBreakBetween(char32_t before, char32_t after);
