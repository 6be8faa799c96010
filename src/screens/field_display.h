// How a bound field's stored text is shown in its control and stored back from it, by the
// kind of the edit field, and which control takes the focus when a page is shown. The Qt
// page binding calls these; they hold every rule of the conversion so it is tested here.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

// Pages whose zero amounts show blank: 13, 16..34, 53..61 and 106..114.
bool IsZeroBlankPage(int pageType);

// The text an edit field of the given kind (1..5) shows for the stored text.
std::string DisplayText(int editKind, std::string_view stored, int pageType);
// The text stored from what an edit field of the given kind shows.
std::string StoredText(int editKind, std::string_view shown);

// Percentages are stored as plain decimals with up to 15 significant digits and no
// trailing zeros (5.25 stays 5.25, 7.50 becomes 7.5).
std::string PlainDecimal(double value);

// The Tag of the control that takes the focus when the page type is shown, or -1.
int FirstField(int pageType);

}  // namespace tessaly
