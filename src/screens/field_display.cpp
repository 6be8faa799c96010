#include "screens/field_display.h"

#include <algorithm>
#include <cmath>

#include "calc/conversions.h"
#include "calc/decimal_rounding.h"
#include "screens/screen_model.h"

namespace tessaly {

// Inclusive ranges; any other page type, including a negative one, shows its zero values as
// numbers.
bool IsZeroBlankPage(int t) {
  return t == 13 || (t >= 16 && t <= 34) || (t >= 53 && t <= 61) || (t >= 106 && t <= 114);
}

// Non-finite values and zero both give "0". After rounding to 15 significant digits, the decimals
// printed are the count of digits to the right of pointPos, floored at 0 when the point sits at or
// beyond the last digit, so no decimals are added beyond the rounded digits.
std::string PlainDecimal(double value) {
  if (!std::isfinite(value) || value == 0) return "0";
  DecimalNumber d = DecimalFromDouble(value);
  RoundSignificant(d, 15);
  const int64_t decimals = std::max<int64_t>(0, static_cast<int64_t>(d.digits.size()) - d.pointPos);
  return ToFixedText(d, static_cast<int>(decimals), false);
}

std::string DisplayText(int editKind, std::string_view stored, int pageType) {
  const bool zeroBlank = IsZeroBlankPage(pageType);
  switch (editKind) {
    case kEditText:
    case kEditCount:
      return std::string(stored);
    case kEditAmount: {
      // Only the exact text "0.00" survives on a zero-blank page; any other text that reads as
      // zero, such as "0" or "0.0", shows blank there.
      if (stored == "0.00") return "0.00";
      const double v = Str2Float_2(stored);
      if (v == 0 && zeroBlank) return "";
      return FormatFixed(v, 2, true);
    }
    case kEditPercent: {
      // The zero test reads the stored text with Str2Float_2, while the value shown is read with
      // Str2Float_P.
      if (zeroBlank && Str2Float_2(stored) == 0) return "";
      return FormatFixed(Str2Float_P(stored), 2, false);
    }
    case kEditWhole: {
      if (zeroBlank && Str2Float_2(stored) == 0) return "";
      return FormatFixed(Str2Float_0(stored), 0, true);
    }
    default:
      return std::string(stored);
  }
}

std::string StoredText(int editKind, std::string_view shown) {
  if (editKind == kEditPercent) return PlainDecimal(Str2Float_P(shown));
  return std::string(shown);
}

// The first range holding the page type gives its tag. The ranges do not overlap, so their order
// does not change the result, and a type in no range gives -1. The tags follow the encoding of
// ScreenControl::Tag: for example, 2004 is the Tag of an amount edit on field 4.
int FirstField(int t) {
  struct Range {
    int first, last, tag;
  };
  static constexpr Range kTable[] = {
      {0, 0, 1000},   {96, 96, 1000}, {1, 1, 4},      {3, 5, 4},      {7, 7, 4},
      {14, 14, 4},    {19, 25, 4},    {33, 33, 4},    {50, 50, 4},    {53, 58, 4},
      {60, 62, 4},    {77, 77, 4},    {84, 84, 4},    {2, 2, 8},      {9, 10, 9},
      {12, 12, 9},    {15, 16, 9},    {26, 26, 9},    {28, 28, 9},    {31, 31, 9},
      {37, 37, 9},    {39, 39, 9},    {41, 41, 9},    {43, 43, 9},    {46, 46, 9},
      {49, 49, 9},    {51, 52, 9},    {64, 64, 9},    {69, 69, 9},    {82, 82, 9},
      {90, 90, 9},    {70, 70, 11},   {79, 79, 11},   {67, 67, 12},   {11, 11, 13},
      {6, 6, 1004},   {17, 18, 1004}, {27, 27, 1004}, {29, 30, 1004}, {32, 32, 1004},
      {34, 35, 1004}, {38, 38, 1004}, {40, 40, 1004}, {45, 45, 1004}, {48, 48, 1004},
      {59, 59, 1004}, {63, 63, 1004}, {65, 65, 1004}, {71, 73, 1004}, {81, 81, 1004},
      {89, 89, 1004}, {76, 76, 1007}, {8, 8, 1009},   {66, 66, 1009}, {13, 13, 2004},
      {44, 44, 2004}, {47, 47, 2004}, {68, 68, 2004}, {74, 75, 2004}, {78, 78, 2004},
      {80, 80, 2004}, {83, 83, 2004}, {85, 86, 2004}, {42, 42, 2005}, {87, 88, 2005},
      {95, 95, 2005},
  };
  for (const auto& r : kTable)
    if (t >= r.first && t <= r.last) return r.tag;
  return -1;
}

}  // namespace tessaly
