#include "output/text_fit.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>

#include "case/text_encoding.h"
#include "output/arial_metrics.h"
#include "output/rtf_escape.h"

namespace tessaly {

namespace {

// The sizes tried, in half-points, largest first.
constexpr std::array<int32_t, 12> kLadder = {28, 26, 24, 22, 20, 19, 18, 17, 16, 15, 14, 12};
constexpr size_t kMaxCut = 255;

// A limit in points as font units at one half-point: units set at a size fit into the
// limit when units x half-points is at most this (the scale, a power of two, is exact).
double ScaledLimit(double limit) {
  return limit * (2.0 * kArialUnitsPerEm);
}

// Whether `units` font units set at `halfPoints` fit into a scaled limit.
bool Fits(long long units, int32_t halfPoints, double scaledLimit) {
  return static_cast<double>(units) * halfPoints <= scaledLimit;
}

// The most font units that fit at `halfPoints` (above 0): the largest u with Fits(u); -1
// when not even 0 fits.
long long MostUnits(int32_t halfPoints, double scaledLimit) {
  const double estimate = scaledLimit / halfPoints;
  if (!(estimate >= 0)) return -1;                           // negative or not a number
  if (estimate > 1e15) return static_cast<long long>(1e15);  // more than any text holds
  long long u = static_cast<long long>(estimate);
  while (u >= 0 && !Fits(u, halfPoints, scaledLimit)) --u;
  while (Fits(u + 1, halfPoints, scaledLimit)) ++u;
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

// What a byte adds to a measure, three counts in one word: its advance width when it is
// ASCII (bits 0-31), 1 when it does not go into RTF as it stands (bits 32-47), 1 when it is
// not ASCII (bits 48-63). Summed over at most kChunk bytes, no count overflows its bits.
constexpr int kNotPlainShift = 32;
constexpr int kNotAsciiShift = 48;
constexpr size_t kChunk = 0xFFFF;
const std::array<uint64_t, 256> kByteMeasure = [] {
  std::array<uint64_t, 256> info{};
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    info[b] = (b < 128 ? static_cast<uint64_t>(Advance(c)) : 0) |
              (uint64_t{!IsPlainRtfByte(c)} << kNotPlainShift) |
              (uint64_t{b >= 128} << kNotAsciiShift);
  }
  return info;
}();

// The three counts of kByteMeasure summed over bytes: the width in font units (which
// counts only when every byte is ASCII) and how many bytes are not plain, not ASCII.
struct ByteCounts {
  long long units = 0;
  uint64_t notPlain = 0;
  uint64_t notAscii = 0;

  void Add(uint64_t packed) {
    units += static_cast<long long>(packed & 0xFFFFFFFF);
    notPlain += (packed >> kNotPlainShift) & 0xFFFF;
    notAscii += packed >> kNotAsciiShift;
  }
};

ByteCounts CountBytes(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  ByteCounts counts;
  for (size_t begin = 0; begin < bytes.size(); begin += kChunk) {
    const size_t end = std::min(bytes.size(), begin + kChunk);
    // Four sums side by side.
    uint64_t sum[4] = {};
    size_t i = begin;
    for (; i + 4 <= end; i += 4)
      for (int lane = 0; lane < 4; ++lane) sum[lane] += kByteMeasure[p[i + lane]];
    for (; i < end; ++i) sum[0] += kByteMeasure[p[i]];
    counts.Add(sum[0] + sum[1] + sum[2] + sum[3]);
  }
  return counts;
}

// The width of "...", which ends a cut text.
long long DotsUnits() {
  static const long long units = ArialTextUnits(U"...");
  return units;
}

// How a text prints in its field: behind "\fsN " (none for size 0), its first `keep`
// characters, and "..." when it is cut.
struct Fitting {
  int32_t size = 0;
  size_t keep = 0;
  bool dots = false;
};

// FitText's choice for a measured text of characters, ASCII bytes or decoded code points,
// in a field of a width other than 0.
template <typename Char>
Fitting Fit(std::basic_string_view<Char> text, long long units, int32_t currentSize, double width) {
  const double scaled = ScaledLimit(width * kFitPointsPerInch);
  int32_t lastTried = 0;
  for (int32_t size : kLadder) {
    if (currentSize < size) continue;
    if (Fits(units, size, scaled)) return {size, text.size(), false};
    lastTried = size;
  }
  if (lastTried == 0) {
    if (currentSize <= 0 || Fits(units, currentSize, scaled)) return {0, text.size(), false};
    lastTried = currentSize;
  }
  // The cut: the first k characters and "..." measured for k = 0, 1, ... 255.
  const long long dots = DotsUnits();
  const long long most = MostUnits(lastTried, scaled);
  const size_t last = std::min(kMaxCut, text.size());
  size_t k = 0;
  long long prefix = 0;  // the width of the first k characters
  // Four characters at a step while they all fit (the widths are never negative).
  while (k + 4 <= last) {
    const long long four =
        Advance(text[k]) + Advance(text[k + 1]) + Advance(text[k + 2]) + Advance(text[k + 3]);
    if (prefix + four + dots > most) break;
    prefix += four;
    k += 4;
  }
  for (;; ++k) {
    if (prefix + dots > most) return {lastTried, k >= 3 ? k - 3 : 0, true};
    if (k == last) break;
    prefix += Advance(text[k]);
  }
  // Only a text longer than 255 characters gets here: its first 255 and "..." fit.
  return {0, text.size(), false};
}

template <typename Char>
void AppendFitting(std::string& out, std::basic_string_view<Char> text, const Fitting& f,
                   bool plain) {
  if (f.size != 0) AppendFontSize(out, f.size);
  if constexpr (std::is_same_v<Char, char>) {
    if (plain)
      out.append(text.data(), f.keep);
    else
      AppendRtfText(out, text.substr(0, f.keep));
  } else {
    AppendRtfText(out, text.substr(0, f.keep));
  }
  if (f.dots) out += "...";
}

// FitText's choice for bytes in a field of a width other than 0, and whether the
// characters it keeps go into RTF as they stand. A text whose first characters already
// overflow the field at the smallest size tried is cut there, without measuring the rest
// again. None when the text must be decoded first (a byte outside ASCII where it counts).
std::optional<std::pair<Fitting, bool>> FitBytes(std::string_view bytes, int32_t currentSize,
                                                 double width) {
  const int32_t smallest =
      currentSize >= kLadder.back() ? kLadder.back() : std::max<int32_t>(currentSize, 0);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  // Four bytes at a step over the characters a cut can keep.
  const size_t reach = smallest > 0 ? std::min(bytes.size(), kMaxCut) / 4 * 4 : 0;
  const long long most =
      reach > 0 ? MostUnits(smallest, ScaledLimit(width * kFitPointsPerInch)) : 0;
  ByteCounts head;
  uint64_t sum = 0;
  for (size_t j = 0; j < reach; j += 4) {
    sum += kByteMeasure[p[j]] + kByteMeasure[p[j + 1]] + kByteMeasure[p[j + 2]] +
           kByteMeasure[p[j + 3]];
    if (static_cast<long long>(sum & 0xFFFFFFFF) <= most) continue;
    // The first j + 4 characters overflow at every size: the cut is the first k whose
    // width and "..." overflow.
    head.Add(sum);
    if (head.notAscii != 0) return std::nullopt;
    const long long dots = DotsUnits();
    size_t k = j + 4;
    long long prefix = head.units;  // the width of the first k characters
    while (k > 0 && prefix - Advance(bytes[k - 1]) + dots > most) prefix -= Advance(bytes[--k]);
    return std::pair(Fitting{smallest, k >= 3 ? k - 3 : 0, true}, head.notPlain == 0);
  }
  head.Add(sum);
  ByteCounts all = CountBytes(bytes.substr(reach));
  all.units += head.units;
  all.notPlain += head.notPlain;
  all.notAscii += head.notAscii;
  if (all.notAscii != 0) return std::nullopt;
  return std::pair(Fit(bytes, all.units, currentSize, width), all.notPlain == 0);
}

void FitDecoded(std::string& out, std::u32string_view text, int32_t currentSize, double width) {
  if (width == 0)
    AppendRtfText(out, text);
  else
    AppendFitting(out, text, Fit(text, ArialTextUnits(text), currentSize, width), false);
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
  if (const auto fit = FitBytes(utf8, currentSize, width))
    AppendFitting(out, utf8, fit->first, fit->second);
  else
    FitDecoded(out, DecodeAnswer(utf8), currentSize, width);
}

void AppendFittedField(std::string& out, std::string_view utf8, int32_t currentSize, double width) {
  // Most answers are short plain text: the field is put together and appended at once.
  constexpr size_t kShort = 200;
  if (width != 0 && utf8.size() <= kShort) {
    const auto fit = FitBytes(utf8, currentSize, width);
    if (fit && fit->second) {
      const Fitting& f = fit->first;
      char field[kShort + 3 + 2 * kFontSizeRoom];
      char* at = f.size != 0 ? PutFontSize(field, f.size) : field;
      std::memcpy(at, utf8.data(), f.keep);
      at += f.keep;
      if (f.dots) at = std::copy_n("...", 3, at);
      at = PutFontSize(at, currentSize);
      out.append(field, at);
      return;
    }
  }
  AppendFitText(out, utf8, currentSize, width);
  AppendFontSize(out, currentSize);
}

}  // namespace tessaly
