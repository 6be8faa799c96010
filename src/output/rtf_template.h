// A page template scanned once for what the merge needs: the variable markers where
// answers go, the font sizes in force at each of them, and the check-box font.
//
// A variable marker is "/", a mark character, a field number of one to three digits and
// "/", e.g. "/*12/"; CR and LF characters may stand between its characters (RTF writers
// wrap long lines) and are dropped with it. Text that does not complete a marker is left
// as it is. Font sizes are tracked through the "\fsN" control words the scan passes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/error_codes.h"

namespace tessaly {

// What a mark character prints (the numbers are the kinds of the printed forms):
// "*" and "<" fitted text, "#" and "+" plain text, "$" amount, "%" amount as typed,
// "@" amount right-aligned in 8 characters, "&" check box, "^" date in words, "~" plain
// text whose " | " are line breaks (a multi-line answer).
enum class MarkKind : int8_t {
  kFitted = 0,
  kAmount = 2,
  kAmountPlain = 3,
  kText = 4,
  kCheckBox = 5,
  kAmountColumn = 6,
  kLongDate = 8,
  kFittedAngle = 9,
  kLines = 10,
};

// The kind of a mark character; false when the character is none of the ten marks.
bool MarkKindOf(char mark, MarkKind& kind);

// The decimal number that starts at the (0-based) position, as the size of a "\fsN" word:
// characters are read up to a blank, "\", "{", "}", CR, LF or the end. Reports 2107 and
// returns -1 when fewer than five characters stand from the position to the end; reports
// 2106 and returns the number read so far when another character (or an overflow) comes
// first.
int32_t GetNumFromText(std::string_view text, size_t pos);

// "\fN " for the font table entry N that names Wingdings (letter case ignored), searched
// from the keyword "fonttbl" on; empty when the text does not hold "Wingdings" or no entry
// names it.
std::string FindSymbolFont(std::string_view text);

class RtfTemplate {
 public:
  // One step of the merge, in the order of the text.
  struct Event {
    enum Type : int8_t { kFontSize, kMarker } type;
    MarkKind kind;        // kMarker
    ErrorCode errorCode;  // kFontSize: the error to report when the size is read, or kNone
    int32_t value;        // kFontSize: the size; kMarker: the field number
    size_t begin;         // kMarker: first character ("/"); kFontSize: the "\" of "\fs"
    size_t end;           // kMarker: one past the closing "/"
  };

  RtfTemplate() = default;
  explicit RtfTemplate(std::string text);

  const std::string& Text() const { return text_; }
  const std::vector<Event>& Events() const { return events_; }
  // The check-box font switch ("\fN " or empty).
  const std::string& SymbolFont() const { return symbolFont_; }
  size_t MarkerCount() const { return markerCount_; }
  // Where the first marker begins and where the first "\'b7" is; npos when there is none.
  size_t FirstMarker() const { return firstMarker_; }
  size_t FirstBullet() const { return firstBullet_; }

 private:
  std::string text_;
  std::vector<Event> events_;
  std::string symbolFont_;
  size_t markerCount_ = 0;
  size_t firstMarker_ = std::string::npos;
  size_t firstBullet_ = std::string::npos;
};

}  // namespace tessaly
