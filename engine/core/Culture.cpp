/*
 * Turns numbers into text and back with a culture's own separators and minus sign. Formatting
 * takes digits from the standard library, edits them as strings and puts the culture's symbols in;
 * parsing goes the other way, rewriting the text with a plain point before the library reads it.
 * The culture in force sits in state reached through the current world. The parsers write their
 * out argument only on success, so a caller's default survives a failed parse.
 */
#include "engine/core/Culture.h"
#include "engine/core/World.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace engine {
namespace {

struct CurrentCulture {
    Culture culture = Culture::Invariant();
};
Culture& CurrentSlot() { return World::Current().GetState<CurrentCulture>().culture; }

bool IsParseWhite(char c) {
    // The range runs from tab to carriage return and so takes in line feed, vertical tab and form
    // feed. Testing by hand keeps the C locale out of it, which isspace would consult.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The result is a view into the caller's text and must not outlive it. Text of white space alone
// comes back empty.
std::string_view TrimParseWhite(std::string_view s) {
    while (!s.empty() && IsParseWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsParseWhite(s.back())) s.remove_suffix(1);
    return s;
}

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Adding 32 turns an ASCII capital into its small letter ('I' is 73, 'i' is 105). Other
        // bytes are compared unchanged.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

// Takes a leading sign (the culture's minus sign or "+"); true when negative.
bool TakeSign(std::string_view& s, const std::string& negative) {
    // The sign may be several bytes long, as a UTF-8 minus is, so it is matched and removed whole.
    // One sign at most is taken: with "-" as the sign, "--5" leaves "-5", which the digit loops of
    // the parsers then refuse.
    if (!negative.empty() && s.substr(0, negative.size()) == negative) {
        s.remove_prefix(negative.size());
        return true;
    }
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    return false;
}

}  // namespace

// An empty decimal separator or minus sign falls back to "." or "-". Without that, 1.5 would be
// written "15", and negative numbers would look positive. The group separator may stay empty.
Culture::Culture(std::string name, std::string decimalSeparator, std::string groupSeparator,
                 std::string negativeSign)
    : name_(std::move(name)),
      decimalSeparator_(decimalSeparator.empty() ? "." : std::move(decimalSeparator)),
      groupSeparator_(std::move(groupSeparator)),
      negativeSign_(negativeSign.empty() ? "-" : std::move(negativeSign)) {}

const Culture& Culture::Invariant() {
    // Built once, on the first call, and never changed, so the reference stays good for the rest
    // of the run.
    static const Culture invariant("", ".", ",", "-");
    return invariant;
}

const Culture& Culture::Current() {
    // This is the slot itself, not a copy: a caller that keeps the reference sees the new culture
    // after SetCurrent.
    return CurrentSlot();
}

void Culture::SetCurrent(const Culture& culture) {
    CurrentSlot() = culture;
}

std::string Culture::FormatInteger(long long value) const {
    if (value >= 0) return std::to_string(value);
    // The magnitude of the smallest value does not fit a signed number.
    const unsigned long long magnitude = 0ULL - static_cast<unsigned long long>(value);
    // For -9223372036854775808 the unsigned subtraction gives 9223372036854775808, which is then
    // written behind the culture's sign.
    return negativeSign_ + std::to_string(magnitude);
}

std::string Culture::FormatDecimal(double value, int minDecimals, int maxDecimals) const {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : negativeSign_ + "Infinity";
    // The upper limit is settled first because the lower one is then cut down to it: a call with 4
    // and 2 gives exactly two decimals.
    if (maxDecimals < 0) maxDecimals = 0;
    if (maxDecimals > 15) maxDecimals = 15;
    if (minDecimals < 0) minDecimals = 0;
    if (minDecimals > maxDecimals) minDecimals = maxDecimals;

    const bool negative = std::signbit(value);
    // The largest double has 309 digits before the point and the smallest needs 326 characters in
    // fixed form, so the buffer holds any finite value. The sign is left out here and put back at
    // the end.
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof(buf), std::fabs(value), std::chars_format::fixed);
    std::string text(buf, res.ptr);
    std::string whole = text, frac;
    if (auto dot = text.find('.'); dot != std::string::npos) {
        whole = text.substr(0, dot);
        frac = text.substr(dot + 1);
    }
    if (static_cast<int>(frac.size()) > maxDecimals) {
        // Only the first dropped digit decides. For 1.005 at two decimals frac is "005", the digit
        // at index 2 is '5', and the kept "00" is raised to "01".
        const bool up = frac[static_cast<size_t>(maxDecimals)] >= '5';
        frac.resize(static_cast<size_t>(maxDecimals));
        if (up) {
            // Carry through the kept decimals, then the whole part.
            int i = maxDecimals - 1;
            for (; i >= 0; --i) {
                if (frac[static_cast<size_t>(i)] == '9') {
                    frac[static_cast<size_t>(i)] = '0';
                } else {
                    ++frac[static_cast<size_t>(i)];
                    break;
                }
            }
            // The carry ran past the kept decimals: all were nines, or none are kept. For 9.996 at
            // two decimals, "99" has become "00" and the whole part must now go up by one.
            if (i < 0) {
                int j = static_cast<int>(whole.size()) - 1;
                for (; j >= 0; --j) {
                    if (whole[static_cast<size_t>(j)] == '9') {
                        whole[static_cast<size_t>(j)] = '0';
                    } else {
                        ++whole[static_cast<size_t>(j)];
                        break;
                    }
                }
                // Every digit of the whole part was a nine and is now zero, so the number grows by
                // one digit: "9" became "0" and now becomes "10".
                if (j < 0) whole.insert(whole.begin(), '1');
            }
        }
    }
    // Trimming comes after rounding, since a carry can leave new zeros: 1.999 with 0 and 2 becomes
    // "2" and "00", then plain "2" with no separator.
    while (static_cast<int>(frac.size()) > minDecimals && !frac.empty() && frac.back() == '0')
        frac.pop_back();
    while (static_cast<int>(frac.size()) < minDecimals) frac.push_back('0');

    // Judged on the rounded digits, not on the value: -0.004 at two decimals has only zeros left
    // and is written without its sign.
    bool zero = true;
    for (char c : whole + frac)
        if (c != '0') zero = false;
    std::string out = negative && !zero ? negativeSign_ : std::string();
    out += whole;
    if (!frac.empty()) out += decimalSeparator_ + frac;
    return out;
}

namespace {
template <typename F>
std::string Shortest(F value, const std::string& decimal, const std::string& negative) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : negative + "Infinity";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof(buf), value);
    std::string out;
    // Only a '-' in first place is the number's sign. The one in an exponent stays plain, so 1e-07
    // becomes "1E-07", a form that TryParseDouble also reads.
    for (const char* p = buf; p != res.ptr; ++p) {
        if (*p == '.')
            out += decimal;
        else if (*p == '-' && p == buf)
            out += negative;
        else if (*p == 'e')
            out += 'E';
        else
            out.push_back(*p);
    }
    return out;
}
}  // namespace

std::string Culture::FormatShortest(double value) const {
    return Shortest(value, decimalSeparator_, negativeSign_);
}

std::string Culture::FormatShortest(float value) const {
    return Shortest(value, decimalSeparator_, negativeSign_);
}

bool Culture::TryParseInt(std::string_view text, int& out) const {
    std::string_view s = TrimParseWhite(text);
    const bool negative = TakeSign(s, negativeSign_);
    // Empty text, white space alone and a lone sign all end here.
    if (s.empty()) return false;
    long long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // One more than the largest int is let through because -2147483648 needs that magnitude.
        // Stopping here also keeps v far from overflow, however many digits follow.
        if (v > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
    }
    if (negative) v = -v;
    // Without a minus sign 2147483648 passes the loop and is refused here.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

bool Culture::TryParseDouble(std::string_view text, double& out) const {
    std::string_view s = TrimParseWhite(text);
    const bool negative = TakeSign(s, negativeSign_);
    if (EqualsIgnoreAsciiCase(s, "Infinity")) {
        out = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    if (EqualsIgnoreAsciiCase(s, "NaN")) {
        // "-NaN" is refused, while "+NaN" passes because TakeSign has already dropped the plus.
        if (negative) return false;
        out = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    // Rewrite into the plain form that from_chars reads, whatever the culture's separator.
    std::string plain;
    size_t i = 0;
    int digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        plain.push_back(s[i++]);
        ++digits;
    }
    // At the end of the text substr gives an empty view, which cannot match since the separator is
    // never empty. With a comma culture "1,5" is rewritten as "1.5".
    if (s.substr(i, decimalSeparator_.size()) == decimalSeparator_) {
        i += decimalSeparator_.size();
        plain.push_back('.');
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            plain.push_back(s[i++]);
            ++digits;
        }
    }
    // Digits on both sides count together, so "5." and ".5" are accepted in the invariant culture
    // but "." alone is not.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        plain.push_back('e');
        ++i;
        // The exponent takes a plain '+' or '-' whatever the culture's minus sign is, matching
        // what Shortest writes.
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain.push_back(s[i++]);
        int expDigits = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            plain.push_back(s[i++]);
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    // Anything left over, such as a group separator or a second decimal separator, fails the whole
    // text.
    if (i != s.size()) return false;
    double v = 0;
    auto res = std::from_chars(plain.data(), plain.data() + plain.size(), v, std::chars_format::general);
    // Well-formed text can still be out of range: 1e400 gets an error code here.
    if (res.ec != std::errc() || res.ptr != plain.data() + plain.size()) return false;
    out = negative ? -v : v;
    return true;
}

bool Culture::TryParseFloat(std::string_view text, float& out) const {
    double v = 0;
    if (!TryParseDouble(text, v)) return false;
    // An infinity that was spelled out passes, but a finite value too large for a float, such as
    // 1e39, fails rather than turning into infinity. Tiny values are not refused: 1e-50 becomes
    // zero.
    if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    out = static_cast<float>(v);
    return true;
}

}  // namespace engine
