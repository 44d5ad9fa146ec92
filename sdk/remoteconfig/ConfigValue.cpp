/*
 * Parses a configuration value's text anew on each call, ignoring surrounding whitespace. Text
 * that does not fit the type throws std::invalid_argument quoting the original; empty text is
 * false as a boolean but an error as a number.
 */
#include "sdk/remoteconfig/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string_view>

namespace sdk::remoteconfig {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

int64_t ConfigValue::LongValue() const {
    std::string_view s = Trim(text_);
    // std::from_chars accepts a leading minus but not a plus, so "+42" needs its sign removed.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end check rejects trailing text: "12abc" parses as 12 but stops early.
    // 9223372036854775808 fails through ec as out of range.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        throw std::invalid_argument("'" + text_ + "' is not a 64-bit integer");
    return v;
}

double ConfigValue::DoubleValue() const {
    std::string_view s = Trim(text_);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double v = 0;
    // Parsing ignores the locale, so the decimal separator is always a point; "1e3" gives 1000.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        throw std::invalid_argument("'" + text_ + "' is not a number");
    return v;
}

bool ConfigValue::BooleanValue() const {
    // Case and outer spaces do not matter: " Yes " becomes "yes" and gives true.
    std::string s = Lower(Trim(text_));
    if (s == "1" || s == "true" || s == "t" || s == "yes" || s == "y" || s == "on") return true;
    if (s.empty() || s == "0" || s == "false" || s == "f" || s == "no" || s == "n" || s == "off")
        return false;
    throw std::invalid_argument("'" + text_ + "' is not a boolean");
}

}  // namespace sdk::remoteconfig
