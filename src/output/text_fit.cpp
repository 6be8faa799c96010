#include "output/text_fit.h"

#include <algorithm>
#include <array>
#include <type_traits>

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

// For each byte: its advance width as an ASCII character (control characters 0) in the
// low 32 bits, and 1 in bits 32 to 47 when it is not printable ASCII or must be escaped in
// RTF, and 1 in bits 48 to 63 when it is not ASCII at all. Summed over a text of fewer than
// 65536 bytes, the three parts do not overflow into each other.
constexpr uint64_t kEscaped = uint64_t{1} << 32;
constexpr uint64_t kNotAscii = uint64_t{1} << 48;
constexpr size_t kMeasuredAtOnce = 65535;

const std::array<uint64_t, 256> kByteMeasures = [] {
  std::array<uint64_t, 256> measures{};
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    measures[b] = b < 128 ? static_cast<uint64_t>(ArialAdvance(static_cast<char32_t>(b))) : 0;
    if (!IsPlainRtfByte(c)) measures[b] += kEscaped;
    if (b >= 128) measures[b] += kNotAscii;
  }
  return measures;
}();

// The advance width of an ASCII byte, and of a code point.
int Advance(char c) {
  return static_cast<int>(kByteMeasures[static_cast<unsigned char>(c)] & 0xFFFFFFFF);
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

// Bytes, the common case being ASCII: one pass over them, two sums going side by side.
Measure MeasureText(std::string_view bytes) {
  Measure m;
  bool plain = true;
  bool ascii = true;
  while (!bytes.empty()) {
    const std::string_view part = bytes.substr(0, kMeasuredAtOnce);
    bytes.remove_prefix(part.size());
    uint64_t even = 0;
    uint64_t odd = 0;
    size_t i = 0;
    for (; i + 1 < part.size(); i += 2) {
      even += kByteMeasures[static_cast<unsigned char>(part[i])];
      odd += kByteMeasures[static_cast<unsigned char>(part[i + 1])];
    }
    if (i < part.size()) even += kByteMeasures[static_cast<unsigned char>(part[i])];
    const uint64_t sum = (even & 0xFFFFFFFF) + (odd & 0xFFFFFFFF);
    m.units += static_cast<long long>(sum);
    plain = plain && ((even | odd) >> 32) == 0;
    ascii = ascii && ((even >> 48) + (odd >> 48)) == 0;
  }
  m.ascii = ascii;
  m.plain = plain;
  return m;
}

template <typename Char>
void AppendText(std::string& out, std::basic_string_view<Char> text, bool plain) {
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
      AppendFontSize(out, size);
      AppendText(out, text, measure.plain);
      return;
    }
    lastTried = size;
  }
  if (lastTried == 0) {
    if (currentSize <= 0 || Fits(units, currentSize, limit)) {
      AppendText(out, text, measure.plain);
      return;
    }
    lastTried = currentSize;
  }
  // The cut: the first k characters and "..." measured for k = 0, 1, ... 255.
  static const long long kDots = ArialTextUnits(U"...");
  long long prefix = 0;
  const size_t last = std::min(kMaxCut, text.size());
  for (size_t k = 0; k <= last; ++k) {
    if (k > 0) prefix += Advance(text[k - 1]);
    if (!Fits(prefix + kDots, lastTried, limit)) {
      AppendFontSize(out, lastTried);
      AppendRtfText(out, text.substr(0, k >= 3 ? k - 3 : 0));
      out += "...";
      return;
    }
  }
  // Only a text longer than 255 characters gets here: its first 255 and "..." fit.
  AppendText(out, text, measure.plain);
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
