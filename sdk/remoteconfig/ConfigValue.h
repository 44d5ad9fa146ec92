#pragma once

#include <cstdint>
#include <string>

namespace sdk::remoteconfig {

// Where a value came from: the activated remote values, the defaults handed over, or neither.
enum class ValueSource { StaticValue = 0, DefaultValue = 1, RemoteValue = 2 };

// One remote value as text, read as the type the caller asks for. A text that is not of that type
// makes the typed read throw std::invalid_argument.
class ConfigValue {
  public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    int64_t LongValue() const;
    double DoubleValue() const;
    // "1", "true", "t", "yes", "y", "on" (any case) are true; "0", "false", "f", "no", "n", "off"
    // and the empty text are false.
    bool BooleanValue() const;
    ValueSource Source() const { return source_; }

  private:
    std::string text_;
    ValueSource source_ = ValueSource::StaticValue;
};

}  // namespace sdk::remoteconfig
