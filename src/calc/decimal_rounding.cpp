#include "calc/decimal_rounding.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tessaly {

namespace {

// Exponents are clamped to this magnitude while reading; doubles end near 10^±324, so any
// clamped value is still far out of range and the digit count of the input cannot wrap it.
constexpr int64_t kExponentLimit = 1'000'000'000;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Leading zeros move the point: "00123" at pointPos 5 becomes "123" at pointPos 3. Trailing zeros
// drop without moving it, since the value is 0.d1d2... x 10^pointPos. All zeros become the default
// zero, which also clears the sign.
void Normalize(DecimalNumber& number) {
  size_t lead = number.digits.find_first_not_of('0');
  if (lead == std::string::npos) {
    number = DecimalNumber{};
    return;
  }
  number.digits.erase(0, lead);
  number.pointPos -= static_cast<int64_t>(lead);
  number.digits.erase(number.digits.find_last_not_of('0') + 1);
}

// Keeps the first `keep` digits and rounds on the next one, ties away from zero.
void RoundAtDigit(DecimalNumber& number, int64_t keep) {
  // A negative keep puts the rounding place above the first digit, so the value is under half a
  // unit there and becomes zero.
  if (number.IsZero() || keep >= static_cast<int64_t>(number.digits.size())) return;
  if (keep < 0) {
    number = DecimalNumber{};
    return;
  }
  bool up = number.digits[static_cast<size_t>(keep)] >= '5';
  number.digits.resize(static_cast<size_t>(keep));
  if (up) {
    size_t i = number.digits.size();
    while (i > 0 && number.digits[i - 1] == '9') number.digits[--i] = '0';
    if (i == 0) {
      number.digits.insert(number.digits.begin(), '1');
      ++number.pointPos;
    } else {
      ++number.digits[i - 1];
    }
  }
  // Normalize also turns an empty digit string, left by rounding down at keep 0, into zero.
  Normalize(number);
}

}  // namespace

// Only spaces are trimmed, not tabs.
bool ParseDecimalText(std::string_view text, DecimalNumber& out) {
  size_t i = 0;
  size_t end = text.size();
  while (i < end && text[i] == ' ') ++i;
  while (end > i && text[end - 1] == ' ') --end;

  DecimalNumber number;
  if (i < end && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';

  // Example: "12.5e1" gives digits "125", integerDigits 2 and exponent 1, so pointPos is 3 and the
  // value is 0.125 x 10^3 = 125.
  int64_t integerDigits = 0;
  bool anyDigit = false;
  while (i < end && IsDigit(text[i])) {
    number.digits.push_back(text[i++]);
    ++integerDigits;
    anyDigit = true;
  }
  if (i < end && text[i] == '.') {
    ++i;
    while (i < end && IsDigit(text[i])) {
      number.digits.push_back(text[i++]);
      anyDigit = true;
    }
  }
  if (!anyDigit) return false;

  int64_t exponent = 0;
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    if (i == end || !IsDigit(text[i])) return false;
    while (i < end && IsDigit(text[i])) {
      // Once the exponent reaches the limit, further digits are read but not added. The largest
      // value before the clamp is therefore about ten times the limit, which fits in int64_t.
      if (exponent < kExponentLimit) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (exponent > kExponentLimit) exponent = kExponentLimit;
    if (negativeExponent) exponent = -exponent;
  }
  if (i != end) return false;

  number.pointPos = integerDigits + exponent;
  Normalize(number);
  out = std::move(number);
  return true;
}

void RoundSignificant(DecimalNumber& number, int count) {
  // A count below 1 counts as 1, so at least one significant digit survives.
  RoundAtDigit(number, count < 1 ? 1 : count);
}

void RoundToDecimals(DecimalNumber& number, int decimals) {
  if (number.IsZero()) return;
  // Far below the rounding place: zero, without computing a position that could overflow.
  if (number.pointPos < -static_cast<int64_t>(decimals) - 1) {
    number = DecimalNumber{};
    return;
  }
  // Example: 1.235 ("1235", pointPos 1) to 2 decimals keeps 3 digits and rounds up on '5', giving
  // "124", which is 1.24.
  RoundAtDigit(number, number.pointPos + (decimals < 0 ? 0 : decimals));
}

DecimalNumber DecimalFromDouble(double value) {
  char buffer[64];
  // Precision 17 in scientific form gives 18 significant digits, in a syntax ParseDecimalText
  // accepts. A non-finite value writes text the parse rejects, which leaves the number at zero.
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 17);
  DecimalNumber number;
  ParseDecimalText(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)), number);
  return number;
}

std::string ToFixedText(const DecimalNumber& number, int decimals, bool thousandsSeparators) {
  if (decimals < 0) decimals = 0;
  std::string integerPart;
  // The fraction starts as all zeros, so places past the last stored digit print as 0.
  std::string fraction(static_cast<size_t>(decimals), '0');
  const int64_t size = static_cast<int64_t>(number.digits.size());
  bool nonZero = false;
  if (number.pointPos > 0) {
    // Integer places beyond the stored digits are zeros: "12" at pointPos 4 writes "1200".
    for (int64_t k = 0; k < number.pointPos; ++k) {
      char digit = k < size ? number.digits[static_cast<size_t>(k)] : '0';
      integerPart.push_back(digit);
      nonZero = nonZero || digit != '0';
    }
  }
  if (integerPart.empty()) integerPart = "0";
  // Digit k of `digits` stands at fraction place k - pointPos (0 = first decimal).
  for (int64_t k = 0; k < size; ++k) {
    int64_t place = k - number.pointPos;
    if (place < 0) continue;
    if (place >= decimals) break;
    fraction[static_cast<size_t>(place)] = number.digits[static_cast<size_t>(k)];
    nonZero = nonZero || number.digits[static_cast<size_t>(k)] != '0';
  }

  std::string text;
  // The sign depends only on the digits actually written, so -0.001 with 2 decimals prints "0.00".
  if (number.negative && nonZero) text.push_back('-');
  if (thousandsSeparators) {
    for (size_t k = 0; k < integerPart.size(); ++k) {
      // A comma goes before a digit when the count of digits from it to the end is a multiple of
      // three: "1234567" becomes "1,234,567".
      if (k > 0 && (integerPart.size() - k) % 3 == 0) text.push_back(',');
      text.push_back(integerPart[k]);
    }
  } else {
    text += integerPart;
  }
  if (decimals > 0) {
    text.push_back('.');
    text += fraction;
  }
  return text;
}

bool ToDouble(const DecimalNumber& number, double& out) {
  if (number.IsZero()) {
    out = 0.0;
    return true;
  }
  // Beyond every double in either direction: decide without asking the converter.
  if (number.pointPos > 400) return false;
  if (number.pointPos < -400) {
    out = number.negative ? -0.0 : 0.0;
    return true;
  }
  std::string text;
  text.reserve(number.digits.size() + 16);
  if (number.negative) text.push_back('-');
  // The text has the form "0.<digits>e<pointPos>", the struct's own form, so from_chars does the
  // single rounding to the nearest double.
  text += "0.";
  text += number.digits;
  text.push_back('e');
  char exponent[24];
  auto written = std::to_chars(exponent, exponent + sizeof exponent, number.pointPos);
  text.append(exponent, written.ptr);
  double value = 0.0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars reports both overflow and underflow as out of range; the sign of pointPos tells
  // them apart, and underflow becomes a zero with the number's sign.
  if (result.ec == std::errc::result_out_of_range) {
    if (number.pointPos > 0) return false;
    value = number.negative ? -0.0 : 0.0;
  } else if (result.ec != std::errc() || result.ptr != text.data() + text.size() ||
             !std::isfinite(value)) {
    return false;
  }
  out = value;
  return true;
}

}  // namespace tessaly
