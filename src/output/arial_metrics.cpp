/*
 * Looks up Arial advance widths in the generated table. Code points from 0x20 to 0x4FF index the
 * dense array, and others are binary-searched in the sparse list, which must be sorted by code
 * point for lower_bound. Anything left measures a full em in the wide ranges, else the width of
 * "n".
 */
#include "output/arial_metrics.h"

#include <algorithm>
#include <iterator>

#include "output/arial_metrics_table.h"

namespace tessaly {

namespace {

constexpr int kFallbackWidth = 1139;  // "n"

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

int ArialAdvance(char32_t c) {
  using namespace arial_table;
  // Below 0x20, and from 0x7F to 0x9F, characters measure 0.
  if (c < kDenseFirst || (c >= 0x7F && c < 0xA0)) return 0;
  if (c < kDenseFirst + kDenseCount) {
    int width = kDenseWidths[c - kDenseFirst];
    // A zero in the dense table means no width is held, so the character measures as "n".
    return width != 0 ? width : kFallbackWidth;
  }
  auto it = std::lower_bound(std::begin(kSparseWidths), std::end(kSparseWidths), c,
                             [](const WidthEntry& e, char32_t v) { return e.codePoint < v; });
  if (it != std::end(kSparseWidths) && it->codePoint == c) return it->width;
  return IsWide(c) ? kArialUnitsPerEm : kFallbackWidth;
}

long long ArialTextUnits(std::u32string_view text) {
  long long units = 0;
  for (char32_t c : text) units += ArialAdvance(c);
  return units;
}

double ArialTextWidth(std::u32string_view text, double points) {
  // For example, "n" at 12 points measures 1139 * 12 / 2048, about 6.67 points.
  return static_cast<double>(ArialTextUnits(text)) * points / kArialUnitsPerEm;
}

}  // namespace tessaly
