/*
 * Pairs a parameter name with a value that is either text or a double, fixed by the constructor
 * chosen. Readers test IsText first, since Text and Number throw std::bad_variant_access on the
 * other kind.
 */
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace sdk::analytics {

// One event parameter: the analytics platform takes texts and floating-point numbers.
struct Parameter {
    Parameter(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}
    // value must not be null, as it is copied into a std::string.
    Parameter(std::string name, const char* value) : Name(std::move(name)), Value(std::string(value)) {}
    Parameter(std::string name, double value) : Name(std::move(name)), Value(value) {}

    bool IsText() const { return std::holds_alternative<std::string>(Value); }
    const std::string& Text() const { return std::get<std::string>(Value); }
    double Number() const { return std::get<double>(Value); }
    bool operator==(const Parameter&) const = default;

    std::string Name;
    std::variant<std::string, double> Value;
};

}  // namespace sdk::analytics
