// The text helpers every part of the program shares: ASCII case, blanks, lines and fields.
// They work on bytes: letters outside ASCII are left as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// The text with a..z (AsciiUpper) or A..Z (AsciiLower) changed; every other byte stays.
std::string AsciiUpper(std::string_view text);
std::string AsciiLower(std::string_view text);
// Equal when letter case is ignored (ASCII letters only).
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// Where `word` first stands in the text, letter case ignored (ASCII letters only), or npos.
size_t FindIgnoringCase(std::string_view text, std::string_view word);

// UTF-8 text with the ASCII letters and the Latin-1 letters U+00C0..U+00FE in upper
// (UpperLatin1) or lower case (LowerLatin1); the multiplication and division signs and every
// other character stay as typed.
std::string UpperLatin1(std::string_view text);
std::string LowerLatin1(std::string_view text);

// Blanks and tabs off both ends.
std::string_view TrimBlanks(std::string_view text);
// Every byte up to and including the blank (controls, CR, LF, tabs, blanks) off both ends.
// The bytes of a multi-byte UTF-8 character are all above the blank and stay.
std::string_view TrimBlanksAndControls(std::string_view text);

// The pieces between the separators: n separators give n + 1 pieces, empty ones included
// ("a,,b" gives "a", "", "b"; "" gives one empty piece).
std::vector<std::string_view> Split(std::string_view text, char separator);

// The lines of a text whose lines end in LF or CR LF; the last line may lack its end, and
// a text that ends in a line end has no empty line after it.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace tessaly
