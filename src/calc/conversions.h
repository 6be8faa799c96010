// Conversions between the answer store's text and numbers, dates and a few shared text
// and path helpers. Every amount is read and written through these functions so that all
// screens, calculations and outputs treat typed numbers alike.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

// Amount rounded to cents; blank text is 0. On failure reports 2120 and returns 0.
double Str2Float_2(std::string_view text);
// Amount rounded to whole units; on failure reports 2119 and returns 0.
double Str2Float_0(std::string_view text);
// Amount as typed, not rounded; on failure reports 2118 and returns 0.
double Str2Float_P(std::string_view text);
// Signed 32-bit integer; on failure reports 2121 and returns 0.
int32_t Str2Int(std::string_view text);

// Removes blanks, "$", "%", "(", ")", "," and "-"; a text that held "(" or "-" gets a
// leading "-".
std::string CleanNumber(std::string_view text);

// Two decimals with thousands separators, e.g. 1,234.50 or -1,234,567.89.
std::string Amount2Str(double amount);
// A number in its shortest decimal form, without trailing zeros ("485", "10", "5.5"); "0"
// for zero (also -0) and for what cannot be written.
std::string ShortestNumberText(double value);
// True when the text is exactly what Amount2Str writes (1,234.50, -7.00, 0.00) with at most
// 15 digits, so that converting it and writing it again gives the same text.
bool IsAmountText(std::string_view text);

// "1/5/2024" becomes "January 5, 2024"; a text that is not a date comes back unchanged.
std::string LongDateText(std::string_view text);

// Fields 1 to 6 up to each of the first six tabs, field 7 the rest of the line.
std::array<std::string, 7> SplitTabLine(std::string_view line);

// CR LF <-> " | ", so that a multi-line answer fits on one line.
std::string PackLineBreaks(std::string_view text);
std::string UnpackLineBreaks(std::string_view text);

std::string RemoveQuotes(std::string_view text);

// The path with the platform's path delimiter at its end.
std::string AddPathDelimiter(std::string_view path);

// The file name without its last extension ("a.b.tsy" gives "a.b").
std::string StripExtension(std::string_view fileName);

// Fixed notation with `decimals` decimals, decimal rounding with ties away from zero from
// the value's 18 significant digits, optional "," thousands separators, no padding and no
// minus sign on a value that rounds to zero. Infinities and NaN give "inf", "-inf", "nan".
std::string FormatFixed(double value, int decimals, bool thousandsSeparators);

// Locale-free number reading: optional sign, digits with an optional decimal point, an
// optional exponent, blanks around allowed, nothing else. Fails beyond the double range;
// values too small for a double read as zero.
bool ParseDecimal(std::string_view text, double& out);

}  // namespace tessaly
