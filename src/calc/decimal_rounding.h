// Decimal numbers as digit strings, for reading typed amounts and writing results with
// decimal rounding (ties away from zero) instead of the binary rounding of doubles.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

// A finite decimal number: 0.d1d2d3... x 10^pointPos, with the sign apart.
// `digits` holds the significant digits without leading or trailing zeros; an empty
// `digits` is zero (then negative is false and pointPos is 0).
struct DecimalNumber {
  bool negative = false;
  std::string digits;
  int64_t pointPos = 0;

  bool IsZero() const { return digits.empty(); }
};

// Reads an optional sign, digits with an optional decimal point (at least one digit) and
// an optional exponent ("e" or "E", optional sign, digits); blanks may stand before and
// after, nothing else. Exponents of any length are accepted: their magnitude saturates far
// beyond the range of a double, so nothing overflows.
bool ParseDecimalText(std::string_view text, DecimalNumber& out);

// Rounds to at most `count` significant digits (count >= 1), ties away from zero.
void RoundSignificant(DecimalNumber& number, int count);

// Rounds at the given place after the decimal point (decimals >= 0), ties away from zero.
// A value that rounds to zero becomes a plain (unsigned) zero.
void RoundToDecimals(DecimalNumber& number, int decimals);

// The double's value written with 18 significant digits, as the rounding rules start from.
// `value` must be finite.
DecimalNumber DecimalFromDouble(double value);

// Fixed notation with exactly `decimals` decimals, "," between groups of three integer
// digits when asked, "-" in front of a non-zero negative value. Digits beyond `decimals`
// are cut off, so round first.
std::string ToFixedText(const DecimalNumber& number, int decimals, bool thousandsSeparators);

// The nearest double. Fails when the magnitude is beyond the largest double; a value too
// small for a double gives zero (with the number's sign).
bool ToDouble(const DecimalNumber& number, double& out);

}  // namespace tessaly
