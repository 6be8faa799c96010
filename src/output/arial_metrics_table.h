// The advance-width table behind arial_metrics.h (generated data, see the .cpp).
#pragma once

#include <cstdint>

namespace tessaly::arial_table {

inline constexpr char32_t kDenseFirst = 0x20;
inline constexpr int kDenseCount = 0x500 - 0x20;
inline constexpr int kSparseCount = 17;

struct WidthEntry {
  char32_t codePoint;
  uint16_t width;
};

extern const uint16_t kDenseWidths[kDenseCount];
extern const WidthEntry kSparseWidths[kSparseCount];

}  // namespace tessaly::arial_table
