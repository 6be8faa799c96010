// Answers as RTF text: every answer is escaped before it goes into a printed page, so
// that no typed character can change the document's structure.
#pragma once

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
void AppendRtfText(std::string& out, std::string_view utf8);
std::string RtfText(std::u32string_view text);
std::string RtfText(std::string_view utf8);

}  // namespace tessaly
