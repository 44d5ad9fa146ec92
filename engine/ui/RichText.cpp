/*
 * Turns tagged text into runs of one style, or into plain text without the tags. Walk scans the
 * text once and hands each stretch between accepted tags to a callback, along with the style in
 * force; Parse builds runs from these and Strip joins them. The style holds a stack of colours and
 * one of sizes, whose bottom entries are the base values and must never be popped, because the
 * code reads back() without checking. A tag that ApplyTag refuses stays in the text as ordinary
 * characters.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which bytes above 127 can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Removes one pair of matching quotes; a lone or mismatched quote stays and makes the value fail
// to parse later.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts the string only if the number uses all of it, so "12px" fails. from_chars takes no
// leading plus sign or spaces, and infinities and NaN are refused. The output may have been
// written even when the result is false.
bool ParseNumber(std::string_view s, float& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// A size value relative to the current size: "40", "150%", "+10", "-10".
bool ParseSize(std::string_view v, float current, float& out) {
    v = Unquote(v);
    if (v.empty()) return false;
    // Tested before the sign, so "+10%" is refused rather than read as a relative size. At a
    // current size of 40, "150%" gives 60.
    if (v.back() == '%') {
        float pct;
        if (!ParseNumber(v.substr(0, v.size() - 1), pct)) return false;
        out = current * pct / 100.0f;
        return out >= 0;
    }
    if (v.front() == '+' || v.front() == '-') {
        float delta;
        if (!ParseNumber(v.substr(1), delta)) return false;
        out = current + (v.front() == '+' ? delta : -delta);
        // A relative step that goes below zero stops at zero: "-50" at size 40 gives 0, while a
        // negative percentage of that size is refused.
        if (out < 0) out = 0;
        return true;
    }
    if (!ParseNumber(v, out)) return false;
    return out >= 0;
}

// Bold and italic are counters, so in "<b><b>x</b>y</b>" the y is still bold. The four parts are
// independent, so tags of different kinds may close in any order.
struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;
};

// Applies one tag (the text between < and >) to the style; false when it is not a tag we know.
bool ApplyTag(std::string_view tag, Style& style) {
    std::string_view name = tag;
    std::string_view value;
    if (auto eq = tag.find('='); eq != std::string_view::npos) {
        name = tag.substr(0, eq);
        value = tag.substr(eq + 1);
    }
    const std::string n = Lower(name);
    // Looks for the equals sign itself, so that "<b=>" is not taken for "<b>" although both have
    // an empty value.
    if (value.empty() && tag.find('=') == std::string_view::npos) {
        if (n == "b") return ++style.bold, true;
        if (n == "i") return ++style.italic, true;
        if (n == "/b") return style.bold > 0 ? (--style.bold, true) : false;
        if (n == "/i") return style.italic > 0 ? (--style.italic, true) : false;
        if (n == "/color") {
            // The last entry is the base colour, so a closing tag that would remove it is refused;
            // the sizes follow the same rule.
            if (style.colors.size() <= 1) return false;
            style.colors.pop_back();
            return true;
        }
        if (n == "/size") {
            if (style.sizes.size() <= 1) return false;
            style.sizes.pop_back();
            return true;
        }
        return false;
    }
    if (n == "color") {
        Color c;
        if (!RichText::ParseColor(Unquote(value), c)) return false;
        style.colors.push_back(c);
        return true;
    }
    if (n == "size") {
        float s;
        if (!ParseSize(value, style.sizes.back(), s)) return false;
        style.sizes.push_back(s);
        return true;
    }
    return false;
}

template <typename OnText>
void Walk(std::string_view text, Style& style, OnText&& onText) {
    size_t i = 0;
    std::string pending;
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                // The tag is tried on a copy, because the text gathered so far must still go out
                // in the old style.
                Style trial = style;
                if (ApplyTag(text.substr(i + 1, close - i - 1), trial)) {
                    onText(pending, style);
                    pending.clear();
                    style = std::move(trial);
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only one character is taken after a refused tag, so a real tag inside it is still found:
        // "<x<b>" yields the text "<x" and then turns bold.
        pending += text[i++];
    }
    // Sends the tail after the last tag. The piece may be empty, here and between adjacent tags,
    // so callbacks must cope with that.
    onText(pending, style);
}

}  // namespace

bool RichText::ParseColor(std::string_view value, Color& out) {
    if (value.empty()) return false;
    if (value.front() == '#') {
        std::string_view hex = value.substr(1);
        int digits[8];
        // This length check also keeps the loop below within the eight entries of digits.
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
        for (size_t k = 0; k < hex.size(); ++k)
            if ((digits[k] = HexDigit(hex[k])) < 0) return false;
        // Alpha starts at 1 and keeps that value when the string has no alpha digits.
        float ch[4] = {1, 1, 1, 1};
        if (hex.size() <= 4) {
            // Multiplying by 17 doubles the digit, as 8 becomes 0x88 = 136, so "#F80" gives red 1,
            // green 136/255 and blue 0.
            for (size_t k = 0; k < hex.size(); ++k) ch[k] = static_cast<float>(digits[k] * 17) / 255.0f;
        } else {
            for (size_t k = 0; k < hex.size() / 2; ++k)
                ch[k] = static_cast<float>(digits[2 * k] * 16 + digits[2 * k + 1]) / 255.0f;
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    const std::string n = Lower(value);
    struct Named {
        const char* name;
        Color color;
    };
    static const Named kNames[] = {
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"green", {0, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.627f, 0.125f, 0.941f, 1}},
        {"red", {1, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
    };
    for (const Named& c : kNames)
        if (n == c.name) {
            out = c.color;
            return true;
        }
    return false;
}

std::vector<TextRun> RichText::Parse(std::string_view text, Color baseColor, float baseSize) {
    Style style;
    style.colors.push_back(baseColor);
    style.sizes.push_back(baseSize);
    std::vector<TextRun> runs;
    Walk(text, style, [&](const std::string& piece, const Style& s) {
        if (piece.empty()) return;
        TextRun run{piece, s.colors.back(), s.sizes.back(), s.bold > 0, s.italic > 0};
        if (!runs.empty()) {
            TextRun& last = runs.back();
            // Joins neighbours of equal style, so tags without effect do not split the text:
            // "a<b></b>b" becomes a single run "ab".
            if (last.color == run.color && last.fontSize == run.fontSize && last.bold == run.bold &&
                last.italic == run.italic) {
                last.text += piece;
                return;
            }
        }
        runs.push_back(std::move(run));
    });
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    Style style;
    // The stacks need a bottom entry for ApplyTag to read; the colour and size do not reach the
    // output.
    style.colors.push_back(Color::White());
    style.sizes.push_back(1);
    std::string out;
    Walk(text, style, [&](const std::string& piece, const Style&) { out += piece; });
    return out;
}

}  // namespace engine
