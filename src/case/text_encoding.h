// Text encodings of the files the program writes and reads. In memory every text is UTF-8.
// Files are written in Windows-1252 when every character fits (so they move between this
// program and existing Windows installations), else as UTF-8, so nothing typed is lost.
// Readers accept both: valid UTF-8 that holds non-ASCII bytes is read as UTF-8, anything
// else as Windows-1252.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

bool IsAscii(std::string_view bytes);
bool IsValidUtf8(std::string_view bytes);

// True when every character of the UTF-8 text has a Windows-1252 byte.
bool FitsWindows1252(std::string_view utf8);
// Converts UTF-8 to Windows-1252; only meaningful when FitsWindows1252 is true.
std::string Utf8ToWindows1252(std::string_view utf8);
std::string Windows1252ToUtf8(std::string_view bytes);

// The bytes of a text file to write: Windows-1252 when it fits, else the UTF-8 itself.
// Whatever it writes, DecodeFromFile reads back to the same text.
std::string EncodeForFile(std::string_view utf8);
// The UTF-8 text of a file's bytes, by the reader's rule above.
std::string DecodeFromFile(std::string_view bytes);

}  // namespace tessaly
