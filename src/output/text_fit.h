// Fitting an answer into a printed field of fixed width by shrinking its font size, or
// cutting it short with "...".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

// A field width in inches times this gives the widest text, in points, that the field
// holds (72 points to the inch at the 96/100 scale of the word processor's page).
inline constexpr double kFitPointsPerInch = 69.12;

// The RTF to print for a fitted-text field (the answer escaped by AppendRtfText):
//  - width 0: the text alone;
//  - else, from the largest ladder size (14, 13, 12, 11, 10, 9.5, 9, 8.5, 8, 7.5, 7, 6 points)
//    not above the current size downwards, the first size at which the text's width in
//    Arial is at most width x 69.12 points: "\fsN " (N in half-points) and the text;
//  - if it fits at none, the text is cut: with k the first count of characters whose
//    width followed by "..." exceeds the limit at the last size tried, "\fs12 ", the first
//    k - 3 characters and "..."; the text alone when even 255 characters and "..." fit.
// Below 12 half-points no ladder size applies: the text is measured at the current size
// itself and, when it does not fit, cut at that size behind "\fsN " with N the current
// size. A current size of 0 or less gives no measure: the text alone.
std::string FitText(std::u32string_view text, int32_t currentSize, double width);
std::string FitText(std::string_view utf8, int32_t currentSize, double width);
// The same, appended to `out`.
void AppendFitText(std::string& out, std::string_view utf8, int32_t currentSize, double width);
// A fitted field as the merge prints it: the fitted text followed by "\fsN " of the current
// size, which the fitting may have changed.
void AppendFittedField(std::string& out, std::string_view utf8, int32_t currentSize, double width);

}  // namespace tessaly
