// Answers as RTF text: every answer is escaped before it goes into a printed page, so
// that no typed character can change the document's structure.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

// The characters of a UTF-8 answer. A byte that does not begin a valid UTF-8 sequence is
// read as a Windows-1252 character, so every answer decodes.
std::u32string DecodeAnswer(std::string_view utf8);

// Appends the text as RTF: "\", "{" and "}" are escaped with a backslash, a tab becomes
// "\tab ", a line break (CR LF, CR or LF) "\line ", other control characters are dropped,
// and every character outside ASCII becomes "\uc1\uN?" per UTF-16 code unit (N signed, so
// units above 32767 are written negative; characters above U+FFFF as a surrogate pair).
void AppendRtfText(std::string& out, std::u32string_view text);

namespace rtf_escape_detail {
inline constexpr std::array<bool, 256> kPlainBytes = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x7F; ++c) plain[c] = c != '\\' && c != '{' && c != '}';
  return plain;
}();
}  // namespace rtf_escape_detail

// Whether the byte goes into RTF as it stands: printable ASCII other than "\", "{" and "}".
inline bool IsPlainRtfByte(char c) {
  return rtf_escape_detail::kPlainBytes[static_cast<unsigned char>(c)];
}

// The length of the text's first run of such bytes (the whole text when it is plain).
size_t PlainRtfPrefix(std::string_view text);

void AppendRtfText(std::string& out, std::string_view utf8);
std::string RtfText(std::u32string_view text);

// Appends the control word "\fsN " for a font size of N half-points.
void AppendFontSize(std::string& out, int32_t halfPoints);
// Writes it at `at`, which has room for kFontSizeRoom characters; returns its end.
inline constexpr size_t kFontSizeRoom = 15;
char* PutFontSize(char* at, int32_t halfPoints);

std::string RtfText(std::string_view utf8);

}  // namespace tessaly
