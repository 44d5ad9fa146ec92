/*
 * Trims, filters, re-cases, parses, matches, tags and hashes text, returning new values and
 * leaving the input alone. Work that depends on whole characters goes through Utf8, either
 * decoding to code points or cutting by prefix, while ToBool, the ASCII filter, the regular
 * expressions and MD5 work on bytes. Number parsing and formatting go through a Culture, and the
 * parsers report failure by returning the caller's fallback. ToMD5 only turns the digest from the
 * local Md5 function into hexadecimal.
 */
#include "game/framework/extensions/StringExtensions.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <regex>

#include "engine/core/Culture.h"
#include "engine/core/Utf8.h"

namespace com::zelk::extensions::strings {
namespace {

using engine::Utf8;

// Explicit ranges keep the answer independent of the C locale, unlike std::isalnum.
bool IsAsciiWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

// RFC 1321.
std::array<uint8_t, 16> Md5(std::string_view data) {
    static constexpr uint32_t k[64] = {
        0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
        0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
        0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
        0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
        0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
        0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
        0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
        0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
    // Left-rotation amounts, one per step. They all lie between 4 and 23, so neither shift in the
    // rotation below reaches 32, which would be undefined.
    static constexpr int r[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                  5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                  4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                  6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    uint32_t h0 = 0x67452301, h1 = 0xefcdab89, h2 = 0x98badcfe, h3 = 0x10325476;

    std::string msg(data);
    // The length is taken from the original data, in bits, because msg grows with padding from
    // here on.
    const uint64_t bitLength = static_cast<uint64_t>(data.size()) * 8;
    // One marker byte, then zeros up to 56 modulo 64, leaves exactly eight bytes for the length. A
    // 56-byte text has no room for that in its first block, so it grows to 128 bytes.
    msg.push_back(static_cast<char>(0x80));
    while (msg.size() % 64 != 56) msg.push_back('\0');
    // The length is stored low byte first.
    for (int i = 0; i < 8; ++i) msg.push_back(static_cast<char>((bitLength >> (8 * i)) & 0xff));

    for (size_t chunk = 0; chunk < msg.size(); chunk += 64) {
        uint32_t w[16];
        for (int i = 0; i < 16; ++i) {
            const auto* p =
                reinterpret_cast<const unsigned char*>(msg.data() + chunk + static_cast<size_t>(i) * 4);
            // Assembling each word from single bytes makes the digest independent of the machine's
            // byte order and avoids unaligned reads.
            w[i] = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                   (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
        }
        // The block is mixed in working copies, since the old state is still needed for the
        // additions after the 64 steps.
        uint32_t a = h0, b = h1, c = h2, d = h3;
        // Four rounds of 16 steps, each with its own mixing function. Within a round g visits
        // every word once, in a different order: the second round starts at word 1, the third at 5
        // and the fourth at 0.
        for (int i = 0; i < 64; ++i) {
            uint32_t f;
            int g;
            if (i < 16) {
                f = (b & c) | (~b & d);
                g = i;
            } else if (i < 32) {
                f = (d & b) | (~d & c);
                g = (5 * i + 1) % 16;
            } else if (i < 48) {
                f = b ^ c ^ d;
                g = (3 * i + 5) % 16;
            } else {
                f = c ^ (b | ~d);
                g = (7 * i) % 16;
            }
            const uint32_t tmp = d;
            d = c;
            c = b;
            // Unsigned addition wraps modulo 2^32, which the algorithm depends on.
            const uint32_t x = a + f + k[i] + w[g];
            b = b + ((x << r[i]) | (x >> (32 - r[i])));
            a = tmp;
        }
        // Adding to the previous state chains the blocks, so the digest depends on all of them and
        // on their order.
        h0 += a;
        h1 += b;
        h2 += c;
        h3 += d;
    }
    std::array<uint8_t, 16> out{};
    const uint32_t hs[4] = {h0, h1, h2, h3};
    // The state words are written low byte first, matching how the input words were read.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            out[static_cast<size_t>(i * 4 + j)] = static_cast<uint8_t>((hs[i] >> (8 * j)) & 0xff);
    return out;
}

}  // namespace

bool StringExtensions::IsNullOrWhiteSpace(std::string_view str) {
    // Empty text never enters the loop and therefore counts as white space.
    for (char32_t c : Utf8::Decode(str))
        if (!Utf8::IsWhiteSpace(c)) return false;
    return true;
}

std::string StringExtensions::TrimStart(std::string_view str, std::string_view toRemove) {
    // substr shortens itself to the available text, so a prefix longer than str simply compares
    // unequal.
    if (!toRemove.empty() && str.substr(0, toRemove.size()) == toRemove) str.remove_prefix(toRemove.size());
    return std::string(str);
}

std::string StringExtensions::TrimEnd(std::string_view str, std::string_view toRemove) {
    // The size test must come before the subtraction, which would otherwise wrap around and make
    // substr throw.
    if (!toRemove.empty() && str.size() >= toRemove.size() &&
        str.substr(str.size() - toRemove.size()) == toRemove)
        str.remove_suffix(toRemove.size());
    return std::string(str);
}

std::string StringExtensions::RemoveWhitespace(std::string_view str) {
    std::string out;
    out.reserve(str.size());
    for (char32_t c : Utf8::Decode(str))
        if (!Utf8::IsWhiteSpace(c)) Utf8::Append(out, c);
    return out;
}

std::string StringExtensions::RemoveSpecialCharacters(std::string_view str) {
    // Every byte of a multi-byte character is outside the kept set, so bytes can be tested alone.
    std::string out;
    out.reserve(str.size());
    for (char c : str)
        if (IsAsciiWordChar(c)) out.push_back(c);
    return out;
}

std::string StringExtensions::ToTitleCase(std::string_view str) {
    // Lower-casing everything first removes capitals inside words, and decoding lets each
    // character be replaced in place whatever its byte length.
    std::u32string text = Utf8::Decode(Utf8::ToLower(str));
    // Tells whether the previous character belongs to a word. "DON'T 1ST" becomes "Don't 1st", and
    // an apostrophe outside a word does not start one, so the letter after it is still raised.
    bool inWord = false;
    for (char32_t& c : text) {
        const bool letter = Utf8::IsLetter(c);
        if (letter && !inWord) c = Utf8::ToUpper(c);
        // Digits and apostrophes keep a word going ("1st", "don't").
        inWord = letter || Utf8::IsDigit(c) || (inWord && (c == U'\'' || c == U'\u2019'));
    }
    return Utf8::Encode(text);
}

int StringExtensions::ToInt(std::string_view str, int fallback) {
    int v = 0;
    return engine::Culture::Current().TryParseInt(str, v) ? v : fallback;
}

float StringExtensions::ToFloat(std::string_view str, float fallback) {
    float v = 0;
    // The invariant culture reads "1.5" the same way whatever culture the player uses, whereas
    // ToInt follows the current one.
    return engine::Culture::Invariant().TryParseFloat(str, v) ? v : fallback;
}

bool StringExtensions::ToBool(std::string_view str) {
    if (str == "1") return true;
    // Fixing the length here keeps the four indexed reads below within the text.
    if (str.size() != 4) return false;
    static constexpr char kTrue[] = "true";
    for (size_t i = 0; i < 4; ++i) {
        char c = str[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != kTrue[i]) return false;
    }
    return true;
}

std::string StringExtensions::Capitalize(std::string_view str) {
    if (str.empty()) return std::string();
    // The byte length of the first character marks where the rest begins, so a multi-byte letter
    // such as "é" is not split. Its upper-case form may have a different length.
    const std::string first = Utf8::Prefix(str, 1);
    return Utf8::ToUpper(first) + std::string(str.substr(first.size()));
}

bool StringExtensions::MatchRegex(std::string_view str, const std::string& pattern) {
    // The pattern is compiled on each call, which is costly in a loop. The search accepts a match
    // anywhere, so a whole-text test needs ^ and $ in the pattern.
    const std::regex re(pattern);
    return std::regex_search(str.begin(), str.end(), re);
}

std::string StringExtensions::ReplaceRegex(std::string_view str, const std::string& pattern,
                                           const std::string& replacement) {
    const std::regex re(pattern);
    // Replaces every match, and the replacement may refer to groups as $1 or to the whole match as
    // $&.
    return std::regex_replace(std::string(str), re, replacement);
}

std::string StringExtensions::Color(std::string_view str, std::string_view hexColor) {
    return "<color=" + std::string(hexColor) + ">" + std::string(str) + "</color>";
}

std::string StringExtensions::Bold(std::string_view str) {
    return "<b>" + std::string(str) + "</b>";
}

std::string StringExtensions::Italic(std::string_view str) {
    return "<i>" + std::string(str) + "</i>";
}

std::string StringExtensions::Size(std::string_view str, int size) {
    return "<size=" + engine::Culture::Current().FormatInteger(size) + ">" + std::string(str) + "</size>";
}

std::string StringExtensions::ToMD5(std::string_view str) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    // The high half of each byte comes first, so 0xd4 is written "d4".
    for (uint8_t b : Md5(str)) {
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 0x0f]);
    }
    return out;
}

std::string StringExtensions::Truncate(std::string_view str, int maxLength, std::string_view ellipsis) {
    // A negative length cast directly to size_t would become huge and switch the cut off.
    const size_t max = maxLength < 0 ? 0 : static_cast<size_t>(maxLength);
    if (str.empty() || Utf8::CodePointCount(str) <= max) return std::string(str);
    // The ellipsis comes on top of the limit: "hello" cut to 3 becomes "hel" plus the ellipsis.
    return Utf8::Prefix(str, max) + std::string(ellipsis);
}

}  // namespace com::zelk::extensions::strings
