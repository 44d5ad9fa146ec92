/*
 * Reads and writes UTF-8 and maps letter case without keeping any state. Decoding, counting,
 * cutting and the string case mappings all walk the text through Next, so they agree on where each
 * character begins and on how bad bytes are read. Append is the matching writer, and the string
 * case mappings chain the two: decode one code point, map it, append it.
 */
#include "engine/core/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at text[i], advancing i; a bad sequence yields U+FFFD for its first byte.
char32_t Next(std::string_view text, size_t& i) {
    // Plain char may be signed, so without the cast a byte such as 0xC3 could be negative and pass
    // the ASCII test below.
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    char32_t cp = 0;
    // The lead byte's high bits give the length and its low bits start the value. For C3 A9, 0xC3
    // leaves 3, and the loop below makes (3 << 6) | 0x29 = 0xE9.
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        ++i;
        return kReplacement;
    }
    // This must precede the loop, which reads up to len - 1 bytes ahead. A text ending in E2 82
    // yields two replacements, one per byte.
    if (i + static_cast<size_t>(len) > text.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
        // Only the lead byte is consumed, so the byte that broke the sequence is read afresh: E2
        // followed by "AB" gives U+FFFD, 'A', 'B'.
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past the last plane are not characters.
    const bool overlong = (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++i;
        return kReplacement;
    }
    i += static_cast<size_t>(len);
    return cp;
}

// Ranges where upper and lower case alternate: even code point upper, odd lower (or the reverse).
struct PairRange {
    char32_t first, last;
    bool upperEven;
};
// Each range starts on an upper case letter and ends on a lower case one, so stepping to the
// partner stays inside it. Code points that break the alternation, such as 0x0138 and 0x0178, are
// left out.
constexpr PairRange kPairs[] = {
    {0x0100, 0x012F, true},  {0x0132, 0x0137, true}, {0x0139, 0x0148, false}, {0x014A, 0x0177, true},
    {0x0179, 0x017E, false}, {0x01A0, 0x01A1, true}, {0x01AF, 0x01B0, false}, {0x0460, 0x0481, true},
    {0x048A, 0x04BF, true},  {0x1E00, 0x1E95, true}, {0x1EA0, 0x1EFF, true},
};

const PairRange* FindPair(char32_t c) {
    for (const auto& p : kPairs)
        if (c >= p.first && c <= p.last) return &p;
    return nullptr;
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    // Each code point takes at least one byte, so the byte count is enough room for the result.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) out.push_back(Next(text, i));
    return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
    // Values UTF-8 can't carry are replaced before the length is chosen, so what gets appended is
    // valid: 0xD800 is written as EF BF BD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) Append(out, c);
    return out;
}

size_t Utf8::CodePointCount(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) Next(text, i);
    return n;
}

std::string Utf8::Prefix(std::string_view text, size_t count) {
    size_t i = 0;
    for (size_t n = 0; n < count && i < text.size(); ++n) Next(text, i);
    // The original bytes are copied rather than re-encoded, so invalid bytes within the prefix
    // stay as they were.
    return std::string(text.substr(0, i));
}

char32_t Utf8::ToUpper(char32_t c) {
    if (c < 0x80) return (c >= U'a' && c <= U'z') ? c - 32 : c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    // The upper case partner of 0xFF lies outside Latin-1, so the fixed offset of the line above
    // doesn't apply.
    if (c == 0xFF) return 0x178;
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;
    // Both lower case sigmas share one capital, so the mapping doesn't round-trip: 0x3C2 goes up
    // to 0x3A3, which comes back down as 0x3C3.
    if (c == 0x3C2) return 0x3A3;  // final sigma
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if (const PairRange* p = FindPair(c)) {
        const bool even = (c % 2) == 0;
        // The letter is upper case when its parity matches the range's. 0x013A is even in a range
        // whose capitals are odd, so it is lower case and maps to 0x0139.
        const bool isUpper = even == p->upperEven;
        return isUpper ? c : c - 1;
    }
    return c;
}

char32_t Utf8::ToLower(char32_t c) {
    if (c < 0x80) return (c >= U'A' && c <= U'Z') ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c == 0x178) return 0xFF;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 0x3F;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (const PairRange* p = FindPair(c)) {
        const bool even = (c % 2) == 0;
        const bool isUpper = even == p->upperEven;
        return isUpper && c + 1 <= p->last ? c + 1 : c;
    }
    return c;
}

std::string Utf8::ToUpper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Invalid bytes come out as the three-byte U+FFFD, so the result can be longer than the input.
    for (size_t i = 0; i < text.size();) Append(out, ToUpper(Next(text, i)));
    return out;
}

std::string Utf8::ToLower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) Append(out, ToLower(Next(text, i)));
    return out;
}

bool Utf8::IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

bool Utf8::IsLetter(char32_t c) {
    if (c < 0x80) return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    if (c < 0xC0) return c == 0xAA || c == 0xB5 || c == 0xBA;
    if (c == 0xD7 || c == 0xF7) return false;
    if (IsWhiteSpace(c)) return false;
    // General punctuation, symbols and the replacement character are not letters.
    if ((c >= 0x2000 && c <= 0x2BFF) || (c >= 0x3000 && c <= 0x303F) || c == kReplacement) return false;
    // Beyond Latin-1 a letter is whatever the tests above didn't exclude, so digits of other
    // scripts also count.
    return true;
}

}  // namespace engine
