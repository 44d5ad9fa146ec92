#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 text as code points: counting, cutting and simple case mapping. Invalid bytes read as U+FFFD
// one byte at a time, so nothing is ever cut in the middle of a character.
class Utf8 {
public:
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view codePoints);
    static void Append(std::string& out, char32_t codePoint);
    static size_t CodePointCount(std::string_view text);
    // The first `count` code points (all of the text when it has fewer).
    static std::string Prefix(std::string_view text, size_t count);

    // Case mapping for Latin (with Vietnamese), Greek and Cyrillic letters; others map to themselves.
    static char32_t ToUpper(char32_t c);
    static char32_t ToLower(char32_t c);
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
    // White space as the standard libraries of C# and Unicode count it (including no-break spaces).
    static bool IsWhiteSpace(char32_t c);
    // Letters of the scripts above and any other non-punctuation character beyond Latin-1.
    static bool IsLetter(char32_t c);
    static bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
};

}  // namespace engine
