#pragma once

#include <string>
#include <string_view>

namespace engine {

// How numbers are written for the player: decimal separator, group separator and minus sign, under a
// name ("en-US", "vi-VN"). Formatting and parsing go through an explicit culture; the process-wide C
// locale is never read or changed (it would change the saved JSON).
class Culture {
public:
    Culture(std::string name, std::string decimalSeparator, std::string groupSeparator,
            std::string negativeSign = "-");

    // Point for decimals, comma for groups, name "".
    static const Culture& Invariant();
    // The culture the player's texts use; the invariant one until set. Main thread only.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);

    const std::string& Name() const { return name_; }
    const std::string& DecimalSeparator() const { return decimalSeparator_; }
    const std::string& GroupSeparator() const { return groupSeparator_; }
    const std::string& NegativeSign() const { return negativeSign_; }

    // Plain decimal digits with the culture's minus sign, no grouping.
    std::string FormatInteger(long long value) const;
    // At least minDecimals and at most maxDecimals decimals ("F2" is 2, 2; "0.##" is 0, 2; "0" is 0, 0).
    // Rounding is half away from zero, judged on the shortest text that reads back as the same double
    // (so 1.005 rounds to 1.01). A result that rounds to zero has no minus sign. NaN and infinities
    // read "NaN", "Infinity" and the minus sign before "Infinity".
    std::string FormatDecimal(double value, int minDecimals, int maxDecimals) const;

    // The shortest text that reads back as the same number ("0.1" for 0.1f), exponent form only for very
    // large or small magnitudes.
    std::string FormatShortest(double value) const;
    std::string FormatShortest(float value) const;

    // Whole numbers: optional white space around, an optional leading sign, digits. False on anything
    // else or when the value does not fit.
    bool TryParseInt(std::string_view text, int& out) const;
    // Floating-point style: white space around, leading sign, digits with one decimal separator, an
    // optional exponent, or "Infinity" / "NaN" (any case). No group separators. False when out of range.
    bool TryParseFloat(std::string_view text, float& out) const;
    bool TryParseDouble(std::string_view text, double& out) const;

private:
    std::string name_;
    std::string decimalSeparator_;
    std::string groupSeparator_;
    std::string negativeSign_;
};

}  // namespace engine
