#include "output/text_fit.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "case/text_encoding.h"
#include "output/arial_metrics.h"
#include "output/rtf_escape.h"

namespace tessaly {

namespace {

// The sizes tried, in half-points, largest first.
constexpr std::array<int32_t, 12> kLadder = {28, 26, 24, 22, 20, 19, 18, 17, 16, 15, 14, 12};
constexpr size_t kMaxCut = 255;

// Whether `units` font units set at `halfPoints` fit into `limit` points.
bool Fits(long long units, int32_t halfPoints, double limit) {
  return static_cast<double>(units) * halfPoints / (2.0 * kArialUnitsPerEm) <= limit;
}

void AppendSizeWord(std::string& out, int32_t halfPoints) {
  char digits[16];
  out += "\\fs";
  out.append(digits, std::to_chars(digits, digits + sizeof digits, halfPoints).ptr);
  out += ' ';
}

char32_t CodePoint(char c) {
  return static_cast<unsigned char>(c);
}
char32_t CodePoint(char32_t c) {
  return c;
}

// FitText over a text of characters: ASCII bytes or decoded code points.
template <typename Char>
void Fit(std::string& out, std::basic_string_view<Char> text, int32_t currentSize, double width) {
  if (width == 0) {
    AppendRtfText(out, text);
    return;
  }
  const double limit = width * kFitPointsPerInch;
  long long units = 0;
  for (Char c : text) units += ArialAdvance(CodePoint(c));
  int32_t lastTried = 0;
  for (int32_t size : kLadder) {
    if (currentSize < size) continue;
    if (Fits(units, size, limit)) {
      AppendSizeWord(out, size);
      AppendRtfText(out, text);
      return;
    }
    lastTried = size;
  }
  if (lastTried == 0) {
    if (currentSize <= 0 || Fits(units, currentSize, limit)) {
      AppendRtfText(out, text);
      return;
    }
    lastTried = currentSize;
  }
  // The cut: the first k characters and "..." measured for k = 0, 1, ... 255.
  static const long long kDots = ArialTextUnits(U"...");
  long long prefix = 0;
  const size_t last = std::min(kMaxCut, text.size());
  for (size_t k = 0; k <= last; ++k) {
    if (k > 0) prefix += ArialAdvance(CodePoint(text[k - 1]));
    if (!Fits(prefix + kDots, lastTried, limit)) {
      AppendSizeWord(out, lastTried);
      AppendRtfText(out, text.substr(0, k >= 3 ? k - 3 : 0));
      out += "...";
      return;
    }
  }
  // Only a text longer than 255 characters gets here: its first 255 and "..." fit.
  AppendRtfText(out, text);
}

}  // namespace

std::string FitText(std::u32string_view text, int32_t currentSize, double width) {
  std::string out;
  Fit(out, text, currentSize, width);
  return out;
}

std::string FitText(std::string_view utf8, int32_t currentSize, double width) {
  std::string out;
  AppendFitText(out, utf8, currentSize, width);
  return out;
}

void AppendFitText(std::string& out, std::string_view utf8, int32_t currentSize, double width) {
  if (IsAscii(utf8)) {
    Fit(out, utf8, currentSize, width);
  } else {
    Fit(out, std::u32string_view(DecodeAnswer(utf8)), currentSize, width);
  }
}

}  // namespace tessaly
