#include "output/rtf_escape.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#include "case/text_encoding.h"

namespace tessaly {

namespace {

// Length of the valid UTF-8 sequence at the start of s, 0 when there is none.
size_t Utf8Sequence(std::string_view s, char32_t& out) {
  auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char lead = b(0);
  size_t len = 0;
  char32_t c = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    out = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    // Leads C0 and C1 are left out, since they could only start an overlong form of an ASCII
    // character.
    len = 2, c = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    len = 3, c = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    len = 4, c = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (s.size() < len) return 0;
  for (size_t i = 1; i < len; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b(i) & 0x3F);
  }
  // Rejects overlong forms, values past U+10FFFF and surrogates; e.g. E2 82 AC passes as U+20AC
  // with length 3.
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  out = c;
  return len;
}

void AppendUnicodeUnit(std::string& out, int unit) {
  if (unit > 32767) unit -= 65536;
  char digits[8];
  auto end = std::to_chars(digits, digits + sizeof digits, unit).ptr;
  out += "\\uc1\\u";
  out.append(digits, end);
  out += '?';
}

}  // namespace

std::u32string DecodeAnswer(std::string_view utf8) {
  std::u32string text;
  text.reserve(utf8.size());
  while (!utf8.empty()) {
    char32_t c = 0;
    size_t len = Utf8Sequence(utf8, c);
    if (len == 0) {
      // Not UTF-8: the byte's Windows-1252 character.
      std::string one = Windows1252ToUtf8(utf8.substr(0, 1));
      // U+FFFD stands in when the converted byte still gives no valid sequence.
      if (Utf8Sequence(one, c) == 0) c = 0xFFFD;
      len = 1;
    }
    text.push_back(c);
    utf8.remove_prefix(len);
  }
  return text;
}

void AppendRtfText(std::string& out, std::u32string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else if (c == '\t') {
      out += "\\tab ";
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\\line ";
    } else if (c < 0xA0) {
      // Other control characters have no printed form.
    } else if (c <= 0xFFFF) {
      AppendUnicodeUnit(out, static_cast<int>(c));
    } else {
      char32_t v = c - 0x10000;
      // E.g. U+1F600: v = 0xF600 gives units 0xD83D and 0xDE00, written as -10179 and -8704.
      AppendUnicodeUnit(out, static_cast<int>(0xD800 + (v >> 10)));
      AppendUnicodeUnit(out, static_cast<int>(0xDC00 + (v & 0x3FF)));
    }
  }
}

std::string RtfText(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendRtfText(out, text);
  return out;
}

size_t PlainRtfPrefix(std::string_view text) {
  size_t i = 0;
#if defined(__GNUC__)
  // Sixteen bytes at a time: a lane is set for each byte that is not plain.
  using Bytes = unsigned char __attribute__((vector_size(16)));
  using Lanes = int8_t __attribute__((vector_size(16)));
  for (; i + 16 <= text.size(); i += 16) {
    Bytes b;
    std::memcpy(&b, text.data() + i, 16);
    const Lanes notPlain =
        reinterpret_cast<Lanes>((b < 0x20) | (b >= 0x7F) | (b == '\\') | (b == '{') | (b == '}'));
    uint64_t half[2];
    std::memcpy(half, &notPlain, 16);
    // Each comparison sets its lanes to all ones, so a non-zero half means a non-plain byte in
    // this block; the scalar loop then finds its position and also finishes the tail.
    if ((half[0] | half[1]) != 0) break;  // the byte is found below
  }
#endif
  while (i < text.size() && IsPlainRtfByte(text[i])) ++i;
  return i;
}

void AppendRtfText(std::string& out, std::string_view utf8) {
  // The common case, printable ASCII, needs no decoding.
  size_t done = 0;
  for (size_t i = PlainRtfPrefix(utf8); i < utf8.size(); i += PlainRtfPrefix(utf8.substr(i))) {
    const char c = utf8[i];
    out.append(utf8, done, i - done);
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      // done points at the escaped character itself, so the next append copies it after the
      // backslash: "a{b" gives "a\{b".
      done = i++;
    } else {
      // Everything from the first non-ASCII or control byte on goes through the decoder, plain
      // bytes included.
      AppendRtfText(out, DecodeAnswer(utf8.substr(i)));
      return;
    }
  }
  out.append(utf8, done, std::string_view::npos);
}

char* PutFontSize(char* at, int32_t halfPoints) {
  at[0] = '\\';
  at[1] = 'f';
  at[2] = 's';
  // The limit keeps one place for the space: "\fs", up to eleven characters of an int32 and the
  // space fit in fifteen.
  at = std::to_chars(at + 3, at + kFontSizeRoom - 1, halfPoints).ptr;
  *at++ = ' ';
  return at;
}

void AppendFontSize(std::string& out, int32_t halfPoints) {
  char word[kFontSizeRoom];
  out.append(word, PutFontSize(word, halfPoints));
}

std::string RtfText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  AppendRtfText(out, utf8);
  return out;
}

}  // namespace tessaly
