/*
 * Byte-level text helpers: case mapping for ASCII and for the two-byte UTF-8 Latin-1 letters,
 * trimming, and splitting on a separator or into lines. The case functions return new strings; the
 * trim and split functions return views into the caller's text, so that text must outlive them.
 */
#include "services/strings.h"

#include <algorithm>

namespace tessaly {

namespace {

char UpperByte(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

char LowerByte(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsBlankOrControl(char c) {
  // Every byte from 0x00 to 0x20 counts, so tabs, CR and LF are trimmed as well as blanks.
  return static_cast<unsigned char>(c) <= 0x20;
}

template <typename Trimmed>
std::string_view TrimWhile(std::string_view text, Trimmed trimmed) {
  while (!text.empty() && trimmed(text.front())) text.remove_prefix(1);
  while (!text.empty() && trimmed(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), UpperByte);
  return out;
}

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), LowerByte);
  return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The four-iterator std::equal gives false for texts of different lengths.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return UpperByte(x) == UpperByte(y); });
}

size_t FindIgnoringCase(std::string_view text, std::string_view word) {
  const auto found = std::search(text.begin(), text.end(), word.begin(), word.end(),
                                 [](char x, char y) { return UpperByte(x) == UpperByte(y); });
  // An empty word is found at 0, even in an empty text, because std::search then returns
  // text.begin(); only a non-empty word that is absent gives npos.
  return found == text.end() && !word.empty() ? std::string_view::npos
                                              : static_cast<size_t>(found - text.begin());
}

// Latin-1 letters in UTF-8 are 0xC3 followed by 0x80..0x9E (capitals) or 0xA0..0xBE (small
// letters, 0x20 above their capitals); 0x97 and 0xB7 are the multiplication and division signs.
std::string UpperLatin1(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (c >= 'a' && c <= 'z') {
      out[i] = static_cast<char>(c - ('a' - 'A'));
    } else if (c == 0xC3 && i + 1 < out.size()) {
      const auto next = static_cast<unsigned char>(out[i + 1]);
      // Worked example: 'é' is C3 A9; A9 lies in A0..BE, so it becomes 89 and the pair is 'É' (C3
      // 89).
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) out[i + 1] = static_cast<char>(next - 0x20);
      // Skips the second byte so it is never taken for a lead byte or an ASCII letter.
      ++i;
    }
  }
  return out;
}

std::string LowerLatin1(std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    if (c >= 'A' && c <= 'Z') {
      out[i] = static_cast<char>(c + ('a' - 'A'));
    } else if (c == 0xC3 && i + 1 < out.size()) {
      const auto next = static_cast<unsigned char>(out[i + 1]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97) out[i + 1] = static_cast<char>(next + 0x20);
      ++i;
    }
  }
  return out;
}

std::string_view TrimBlanks(std::string_view text) {
  return TrimWhile(text, IsBlank);
}

std::string_view TrimBlanksAndControls(std::string_view text) {
  return TrimWhile(text, IsBlankOrControl);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    // Each pass takes the text before the next separator; a trailing separator leaves an empty
    // rest, which the next pass pushes as the last piece, so "a," gives "a" and "".
    const size_t at = text.find(separator);
    pieces.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  // An empty text gives no lines at all, unlike Split, which gives one empty piece.
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Only a CR right before the LF is dropped; a CR elsewhere stays in the line.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // Removing end + 1 bytes drops the LF too; with no LF the whole rest was the last line.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

}  // namespace tessaly
