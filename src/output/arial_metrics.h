// Text widths in Arial for fitting answers into printed fields. The widths are those of
// Liberation Sans Regular, which shares Arial's advance widths; no kerning is applied.
#pragma once

#include <string_view>

namespace tessaly {

inline constexpr int kArialUnitsPerEm = 2048;

// The advance width of one character in font units (2048 to the em). Control characters
// measure 0; a character the table does not hold measures as "n" (1139), except wide East
// Asian characters (U+2E80 and above, below U+D800 and from U+F900 to U+FFEF), which
// measure a full em.
int ArialAdvance(char32_t codePoint);

// The sum of the advance widths of a text, in font units.
long long ArialTextUnits(std::u32string_view text);

// The width of a text set in Arial at `points`, in points.
double ArialTextWidth(std::u32string_view text, double points);

}  // namespace tessaly
