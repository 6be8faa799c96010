// Rules of editing a field on a page: the digit boxes that move on after a digit, the text a
// field shows the moment it is left, and the date Insert Today writes.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// Digit boxes: single-digit fields that move the focus on as soon as a digit is typed.
bool IsDigitBox(int pageType, int field);

// The text an edit field of the given kind shows the moment it is left, before the page is
// stored: a percentage with "%", whole amounts and counts with thousands separators; other
// kinds keep their text.
std::string ReformatOnExit(int editKind, std::string_view text);

// A date as Insert Today writes it: month/day/year without leading zeros (12/5/2026), the
// order the forms and the date conversion read, whatever the desktop's own format.
std::string DateText(int year, int month, int day);

}  // namespace tessaly
