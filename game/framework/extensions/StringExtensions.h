#pragma once

#include <string>
#include <string_view>

namespace com::zelk::extensions::strings {

// Text helpers on UTF-8 strings. Lengths and cuts count characters (code points), never bytes. There is
// no null string here: an empty text (or a null C string) stands for it.
class StringExtensions {
public:
    static bool IsNullOrEmpty(const char* str) { return !str || !*str; }
    static bool IsNullOrEmpty(std::string_view str) { return str.empty(); }
    static bool IsNullOrWhiteSpace(const char* str) {
        return !str || IsNullOrWhiteSpace(std::string_view(str));
    }
    static bool IsNullOrWhiteSpace(std::string_view str);

    // Without one leading (trailing) toRemove when the text starts (ends) with it.
    static std::string TrimStart(std::string_view str, std::string_view toRemove);
    static std::string TrimEnd(std::string_view str, std::string_view toRemove);
    // Every white-space character removed (what the pattern "\s+" matches).
    static std::string RemoveWhitespace(std::string_view str);
    // Only ASCII letters, digits, '_' and '.' kept.
    static std::string RemoveSpecialCharacters(std::string_view str);
    // Lower-cased, then the first letter of every word upper-cased.
    static std::string ToTitleCase(std::string_view str);
    // Current culture; the fallback when the text is not a whole number that fits.
    static int ToInt(std::string_view str, int fallback = 0);
    // Invariant culture, floating-point style; the fallback when it does not parse or is out of range.
    static float ToFloat(std::string_view str, float fallback = 0);
    // "true" in any case, or "1".
    static bool ToBool(std::string_view str);
    // The first character upper-cased, the rest unchanged.
    static std::string Capitalize(std::string_view str);
    // ECMAScript regular expressions; an invalid pattern throws std::regex_error.
    static bool MatchRegex(std::string_view str, const std::string& pattern);
    static std::string ReplaceRegex(std::string_view str, const std::string& pattern,
                                    const std::string& replacement);

    // Rich-text tags.
    static std::string Color(std::string_view str, std::string_view hexColor);
    static std::string Bold(std::string_view str);
    static std::string Italic(std::string_view str);
    static std::string Size(std::string_view str, int size);

    // MD5 of the UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string ToMD5(std::string_view str);
    // The first maxLength characters followed by the ellipsis when the text is longer; a negative
    // maxLength counts as 0.
    static std::string Truncate(std::string_view str, int maxLength,
                                std::string_view ellipsis = "\xE2\x80\xA6");
};

}  // namespace com::zelk::extensions::strings
