/*
 * Converts a remote parameter's text between the SDK, the player-prefs cache and the types the
 * game asks for. IsReadable() runs the same Parse() specializations that GetValue() uses, so a
 * text it accepts can later be read. Each specialization first compares DataType with the
 * requested type, then converts the text, and reports either failure as RemoteConfigError. Value
 * stays a text throughout and is parsed anew on each read.
 */
#include "game/services/remoteconfig/RCParameterSO.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/core/InvariantNumber.h"
#include "game/services/remoteconfig/RCParameterKey.h"
#include "game/services/remoteconfig/RemoteConfigError.h"

namespace Zelk::Service {
namespace {

// The result is a view into the caller's text, so that text must outlive it. The cast to unsigned
// char is needed because std::isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Accepts only the two words, in any letter case and with spaces around them, so the "True" and
// "False" that TextOf() writes read back. Texts such as "1" or "yes" are refused and leave out
// unchanged.
bool ParseBool(const std::string& text, bool& out) {
    std::string_view s = Trim(text);
    if (EqualsIgnoreCase(s, "true")) {
        out = true;
        return true;
    }
    if (EqualsIgnoreCase(s, "false")) {
        out = false;
        return true;
    }
    return false;
}

// std::from_chars takes neither leading spaces nor a plus sign, so both are removed first: " +15 "
// gives 15. The whole text must be used up: "12abc" stops at the "a" and fails, as does "12.5" for
// an integer. A number too large for N fails through ec.
template <typename N>
bool ParseNumber(const std::string& text, N& out) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

[[noreturn]] void Unparsable(const RCParameterSO& p, const std::string& text) {
    throw RemoteConfigError("The remote parameter '" + p.Key + "' holds '" + text +
                            "', which is not a valid " + RCParameterDataTypeName(p.DataType) + ".");
}

[[noreturn]] void Mismatch() {
    throw RemoteConfigError(RemoteConfigError::kTypeMismatch);
}

}  // namespace

void RCParameterSO::LoadData() {
    const std::string cacheKey = kCachePrefix + Key;
    if (!engine::PlayerPrefs::HasKey(cacheKey)) {
        Value = DefaultValue;
        return;
    }
    // The cached text may have been saved under another DataType or read type, so it is checked
    // before it becomes Value.
    std::string cached = engine::PlayerPrefs::GetString(cacheKey, DefaultValue);
    if (IsReadable(cached)) {
        Value = std::move(cached);
        return;
    }
    // One bad cached text must not break every read of the key until the next good fetch.
    engine::Log::Error("The cached remote value '" + cached + "' of " + Key + " is not a valid " +
                       RCParameterDataTypeName(DataType) + "; the default '" + DefaultValue + "' is used.");
    Value = DefaultValue;
}

void RCParameterSO::SaveData() const {
    engine::PlayerPrefs::SetString(kCachePrefix + Key, Value);
}

std::string RCParameterSO::TextOf(const sdk::remoteconfig::ConfigValue& value) const {
    switch (DataType) {
        case RCParameterDataType::String:
            return value.StringValue();
        case RCParameterDataType::Long:
            return std::to_string(value.LongValue());
        case RCParameterDataType::Double:
            return InvariantNumber::Format(value.DoubleValue());
        case RCParameterDataType::Boolean:
            return value.BooleanValue() ? "True" : "False";
    }
    // Reached only when DataType is none of the four enumerators; the current text is then kept.
    return Value;
}

// Stores the text without asking IsReadable(), so a caller that needs later reads to succeed must
// check TextOf() first.
void RCParameterSO::SetValue(const sdk::remoteconfig::ConfigValue& value) {
    Value = TextOf(value);
}

bool RCParameterSO::IsReadable(const std::string& text) const {
    try {
        switch (DataType) {
            case RCParameterDataType::String:
                Parse<std::string>(text);
                break;
            case RCParameterDataType::Long:
                Parse<int64_t>(text);
                break;
            case RCParameterDataType::Double:
                Parse<double>(text);
                break;
            case RCParameterDataType::Boolean:
                Parse<bool>(text);
                break;
            default:
                return false;
        }
        // A Long only has to fit 64 bits, but the game may read the key as int. For
        // inter_ad_capping_time, "3000000000" passes as int64_t, overflows a 32-bit int and is
        // refused here. A Key outside the key table skips this test.
        if (auto key = RCParameterKeyFromName(Key); key && RCParameterKeyReadType(*key) == RCReadType::Int)
            Parse<int>(text);
        return true;
    } catch (const RemoteConfigError&) {
        return false;
    }
}

template <>
bool RCParameterSO::Parse<bool>(const std::string& text) const {
    if (DataType != RCParameterDataType::Boolean) Mismatch();
    bool v = false;
    if (!ParseBool(text, v)) Unparsable(*this, text);
    return v;
}

// Reads a Long parameter into the narrower int; a number out of range throws instead of being cut
// down.
template <>
int RCParameterSO::Parse<int>(const std::string& text) const {
    if (DataType != RCParameterDataType::Long) Mismatch();
    int v = 0;
    if (!ParseNumber(text, v)) Unparsable(*this, text);
    return v;
}

template <>
int64_t RCParameterSO::Parse<int64_t>(const std::string& text) const {
    if (DataType != RCParameterDataType::Long) Mismatch();
    int64_t v = 0;
    if (!ParseNumber(text, v)) Unparsable(*this, text);
    return v;
}

template <>
double RCParameterSO::Parse<double>(const std::string& text) const {
    if (DataType != RCParameterDataType::Double) Mismatch();
    double v = 0;
    if (!ParseNumber(text, v)) Unparsable(*this, text);
    return v;
}

// The text is returned untrimmed, so spaces around it are part of the value.
template <>
std::string RCParameterSO::Parse<std::string>(const std::string& text) const {
    if (DataType != RCParameterDataType::String) Mismatch();
    return text;
}

}  // namespace Zelk::Service
