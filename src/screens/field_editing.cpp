/*
 * Holds editing rules that need no loaded screen: a fixed table of digit-box field ranges for each
 * page type, the reformatting an edit field's text gets when the focus leaves it, and the text of
 * an inserted date.
 */
#include "screens/field_editing.h"

#include "calc/conversions.h"
#include "screens/screen_model.h"

namespace tessaly {

// Linear scan of the table. The result is true only when a row has the same page type and the
// field lies in its inclusive range, so a page type with no row has no digit boxes.
bool IsDigitBox(int t, int f) {
  struct Row {
    int type, first, last;
  };
  // Page type 1 holds the EINs of Debtor 1 in 10..27 and of Debtor 2 in 28..45 (its screen's
  // digit boxes); fields 7..9 are Debtor 2's answer to line 6.
  static constexpr Row kRows[] = {
      {0, 18, 25},  {0, 36, 43},  {1, 10, 27},   {1, 28, 45},  {28, 33, 36}, {28, 62, 65},
      {29, 27, 30}, {29, 57, 60}, {29, 87, 90},  {30, 13, 16}, {30, 26, 29}, {30, 39, 42},
      {30, 52, 55}, {30, 65, 68}, {30, 78, 81},  {31, 26, 29}, {31, 56, 59}, {32, 19, 22},
      {32, 50, 53}, {32, 81, 84}, {33, 20, 23},  {33, 48, 51}, {33, 76, 79}, {34, 19, 22},
      {34, 48, 51}, {34, 77, 80}, {35, 14, 17},  {35, 28, 31}, {35, 42, 45}, {35, 56, 59},
      {35, 70, 73}, {35, 84, 87}, {35, 98, 101}, {66, 9, 26},  {66, 28, 45}, {66, 47, 64},
      {66, 66, 83},
  };
  for (const auto& r : kRows)
    if (r.type == t && f >= r.first && f <= r.last) return true;
  return false;
}

std::string ReformatOnExit(int editKind, std::string_view text) {
  switch (editKind) {
    case kEditPercent:
      return FormatFixed(Str2Float_P(text), 2, false) + "%";
    case kEditWhole:
    case kEditCount:
      return FormatFixed(Str2Float_0(text), 0, true);
    // Text and amount fields fall through to here and keep their text exactly as typed.
    default:
      return std::string(text);
  }
}

std::string DateText(int year, int month, int day) {
  // std::to_string pads nothing, and the parts come in the order month, day, year.
  return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

}  // namespace tessaly
