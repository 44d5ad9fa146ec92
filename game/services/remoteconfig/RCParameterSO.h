#pragma once

#include <cstdint>
#include <string>

#include "game/services/remoteconfig/RCParameterDataType.h"
#include "sdk/remoteconfig/ConfigValue.h"

namespace Zelk::Service {

// One remote parameter of the parameter asset: its key, how its text is typed, the default and the
// value in force (the cached or fetched text once loaded).
class RCParameterSO {
  public:
    static constexpr const char* kCachePrefix = "RC_";

    std::string Key;
    RCParameterDataType DataType = RCParameterDataType::String;
    std::string DefaultValue;
    std::string Value;

    // Value = the text cached under "RC_" + Key, or DefaultValue when nothing usable is cached.
    void LoadData();
    // Caches Value under "RC_" + Key.
    void SaveData() const;
    // Value = the SDK value's text as DataType writes it. Throws when the SDK value is not of that type.
    void SetValue(const sdk::remoteconfig::ConfigValue& value);
    // The text SetValue would store, without storing it.
    std::string TextOf(const sdk::remoteconfig::ConfigValue& value) const;

    // Value parsed as T (bool, int, int64_t, double or std::string). Throws RemoteConfigError on a
    // type that does not match DataType or a text that does not parse.
    template <typename T>
    T GetValue() const {
        return Parse<T>(Value);
    }
    template <typename T>
    T Parse(const std::string& text) const;

    // Whether text parses as DataType and as the type the game reads this key as.
    bool IsReadable(const std::string& text) const;
};

template <>
bool RCParameterSO::Parse<bool>(const std::string& text) const;
template <>
int RCParameterSO::Parse<int>(const std::string& text) const;
template <>
int64_t RCParameterSO::Parse<int64_t>(const std::string& text) const;
template <>
double RCParameterSO::Parse<double>(const std::string& text) const;
template <>
std::string RCParameterSO::Parse<std::string>(const std::string& text) const;

}  // namespace Zelk::Service
