#include "output/text_fit.h"

#include <algorithm>
#include <array>
#include <type_traits>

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

// The most font units that fit at `halfPoints` (above 0): the largest u with Fits(u); -1
// when not even 0 fits.
long long MostUnits(int32_t halfPoints, double limit) {
  const double estimate = limit * (2.0 * kArialUnitsPerEm) / halfPoints;
  if (!(estimate >= 0)) return -1;                           // negative or not a number
  if (estimate > 1e15) return static_cast<long long>(1e15);  // more than any text holds
  long long u = static_cast<long long>(estimate);
  while (u >= 0 && !Fits(u, halfPoints, limit)) --u;
  while (Fits(u + 1, halfPoints, limit)) ++u;
  return u;
}

// The advance widths of the ASCII characters (control characters 0).
const std::array<uint16_t, 128> kAsciiWidths = [] {
  std::array<uint16_t, 128> widths{};
  for (char32_t c = 0; c < 128; ++c) widths[c] = static_cast<uint16_t>(ArialAdvance(c));
  return widths;
}();

// The advance width of an ASCII byte, and of a code point.
int Advance(char c) {
  return kAsciiWidths[static_cast<unsigned char>(c) & 0x7F];
}
int Advance(char32_t c) {
  return ArialAdvance(c);
}

// The width of a text in font units, whether it is ASCII, and whether it goes into RTF as
// it stands.
struct Measure {
  long long units = 0;
  bool ascii = true;
  bool plain = false;
};

Measure MeasureText(std::u32string_view text) {
  return {ArialTextUnits(text), false, false};
}

// Bytes: measured only when they are ASCII (else they are decoded first).
Measure MeasureText(std::string_view bytes) {
  Measure m;
  m.plain = PlainRtfPrefix(bytes) == bytes.size();
  m.ascii = m.plain || IsAscii(bytes);
  if (!m.ascii) return m;
  // Two sums side by side.
  long long even = 0;
  long long odd = 0;
  size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    even += Advance(bytes[i]);
    odd += Advance(bytes[i + 1]);
  }
  if (i < bytes.size()) even += Advance(bytes[i]);
  m.units = even + odd;
  return m;
}

// Appends "\fsN " (none for size 0) and the text.
template <typename Char>
void AppendSized(std::string& out, int32_t size, std::basic_string_view<Char> text, bool plain) {
  if (size != 0) AppendFontSize(out, size);
  if constexpr (std::is_same_v<Char, char>) {
    if (plain) {
      out += text;
      return;
    }
  }
  AppendRtfText(out, text);
}

// FitText over a measured text of characters, ASCII bytes or decoded code points, into a
// field of a width other than 0.
template <typename Char>
void Fit(std::string& out, std::basic_string_view<Char> text, const Measure& measure,
         int32_t currentSize, double width) {
  const double limit = width * kFitPointsPerInch;
  const long long units = measure.units;
  int32_t lastTried = 0;
  for (int32_t size : kLadder) {
    if (currentSize < size) continue;
    if (Fits(units, size, limit)) {
      AppendSized(out, size, text, measure.plain);
      return;
    }
    lastTried = size;
  }
  if (lastTried == 0) {
    if (currentSize <= 0 || Fits(units, currentSize, limit)) {
      AppendSized(out, 0, text, measure.plain);
      return;
    }
    lastTried = currentSize;
  }
  // The cut: the first k characters and "..." measured for k = 0, 1, ... 255.
  static const long long kDots = ArialTextUnits(U"...");
  const long long most = MostUnits(lastTried, limit);
  long long prefix = 0;
  const size_t last = std::min(kMaxCut, text.size());
  for (size_t k = 0; k <= last; ++k) {
    if (k > 0) prefix += Advance(text[k - 1]);
    if (prefix + kDots > most) {
      AppendSized(out, lastTried, text.substr(0, k >= 3 ? k - 3 : 0), measure.plain);
      out += "...";
      return;
    }
  }
  // Only a text longer than 255 characters gets here: its first 255 and "..." fit.
  AppendSized(out, 0, text, measure.plain);
}

void FitDecoded(std::string& out, std::u32string_view text, int32_t currentSize, double width) {
  if (width == 0)
    AppendRtfText(out, text);
  else
    Fit(out, text, MeasureText(text), currentSize, width);
}

}  // namespace

std::string FitText(std::u32string_view text, int32_t currentSize, double width) {
  std::string out;
  FitDecoded(out, text, currentSize, width);
  return out;
}

std::string FitText(std::string_view utf8, int32_t currentSize, double width) {
  std::string out;
  AppendFitText(out, utf8, currentSize, width);
  return out;
}

void AppendFitText(std::string& out, std::string_view utf8, int32_t currentSize, double width) {
  if (width == 0) {
    AppendRtfText(out, utf8);
    return;
  }
  const Measure measure = MeasureText(utf8);
  if (measure.ascii)
    Fit(out, utf8, measure, currentSize, width);
  else
    FitDecoded(out, DecodeAnswer(utf8), currentSize, width);
}

}  // namespace tessaly
