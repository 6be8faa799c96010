#include "output/rtf_template.h"

#include <bit>
#include <cstring>

#include "services/show_error.h"
#include "services/strings.h"

namespace tessaly {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLineBreak(char c) {
  return c == '\r' || c == '\n';
}

// GetNumFromText without the report: the error code goes to `error`.
int32_t ReadNumber(std::string_view text, size_t pos, ErrorCode& error) {
  error = ErrorCode::kNone;
  if (pos + 4 >= text.size()) {
    error = ErrorCode::kTemplateNumberAtEnd;
    return -1;
  }
  int64_t value = 0;
  bool negative = false;
  int32_t good = -1;
  for (size_t i = pos; i < text.size(); ++i) {
    char c = text[i];
    if (c == ' ' || c == '\\' || c == '{' || c == '}' || IsLineBreak(c)) break;
    if (i == pos && (c == '-' || c == '+')) {
      negative = c == '-';
      continue;
    }
    if (!IsDigit(c) || value * 10 + (c - '0') > INT32_MAX) {
      error = ErrorCode::kTemplateBadNumber;
      break;
    }
    value = value * 10 + (c - '0');
    good = static_cast<int32_t>(negative ? -value : value);
  }
  if (good == -1 && error == ErrorCode::kNone && negative)
    error = ErrorCode::kTemplateBadNumber;  // a sign alone
  return good;
}

// The position of the next character from `pos` on that is not CR or LF, or npos.
size_t SkipLineBreaks(std::string_view text, size_t pos) {
  while (pos < text.size() && IsLineBreak(text[pos])) ++pos;
  return pos < text.size() ? pos : std::string_view::npos;
}

// Reads the marker whose "/" is at `pos`; false when the text there is no marker.
bool ReadMarker(std::string_view text, size_t pos, RtfTemplate::Event& marker) {
  size_t p = SkipLineBreaks(text, pos + 1);
  MarkKind kind;
  if (p == std::string_view::npos || !MarkKindOf(text[p], kind)) return false;
  int32_t field = 0;
  for (int digits = 0;; ++digits) {
    p = SkipLineBreaks(text, p + 1);
    if (p == std::string_view::npos) return false;
    char c = text[p];
    if (c == '/' && digits > 0) break;
    if (!IsDigit(c) || digits == 3) return false;
    field = field * 10 + (c - '0');
  }
  marker.type = RtfTemplate::Event::kMarker;
  marker.kind = kind;
  marker.errorCode = ErrorCode::kNone;
  marker.value = field;
  marker.begin = pos;
  marker.end = p + 1;
  return true;
}

// The first position from `i` on, below `stop`, that may start "\fs" or is "/"; `stop` when
// there is none. Sixteen characters are tested at a time, as both are rare in a template.
size_t NextCandidate(std::string_view text, size_t i, size_t stop) {
  const char* d = text.data();
#if defined(__GNUC__)
  using Bytes = char __attribute__((vector_size(16)));
  for (; i + 16 <= stop && i + 18 <= text.size(); i += 16) {
    Bytes at, next, after;
    std::memcpy(&at, d + i, 16);
    std::memcpy(&next, d + i + 1, 16);
    std::memcpy(&after, d + i + 2, 16);
    // A lane is all ones where a candidate starts.
    const Bytes found = ((at == '\\') & (next == 'f') & (after == 's')) | (at == '/');
    uint64_t half[2];
    std::memcpy(half, &found, 16);
    if (half[0] != 0) return i + static_cast<size_t>(std::countr_zero(half[0]) / 8);
    if (half[1] != 0) return i + 8 + static_cast<size_t>(std::countr_zero(half[1]) / 8);
  }
#endif
  for (; i < stop; ++i)
    if (d[i] == '/' || d[i] == '\\') return i;
  return stop;
}

}  // namespace

bool MarkKindOf(char mark, MarkKind& kind) {
  switch (mark) {
    case '*':
      kind = MarkKind::kFitted;
      return true;
    case '<':
      kind = MarkKind::kFittedAngle;
      return true;
    case '#':
    case '+':
      kind = MarkKind::kText;
      return true;
    case '$':
      kind = MarkKind::kAmount;
      return true;
    case '%':
      kind = MarkKind::kAmountPlain;
      return true;
    case '@':
      kind = MarkKind::kAmountColumn;
      return true;
    case '&':
      kind = MarkKind::kCheckBox;
      return true;
    case '^':
      kind = MarkKind::kLongDate;
      return true;
    case '~':
      kind = MarkKind::kLines;
      return true;
    default:
      return false;
  }
}

int32_t GetNumFromText(std::string_view text, size_t pos) {
  ErrorCode error = ErrorCode::kNone;
  int32_t value = ReadNumber(text, pos, error);
  if (error != ErrorCode::kNone) ShowError(error);
  return value;
}

std::string FindSymbolFont(std::string_view text) {
  if (text.find("Wingdings") == std::string_view::npos) return {};
  size_t table = text.find("fonttbl");
  size_t i = table == std::string_view::npos ? 0 : table + 7;
  for (; i + 3 < text.size(); ++i) {
    if (text[i] != '\\' || text[i + 1] != 'f' || !IsDigit(text[i + 2])) continue;
    size_t digitsEnd = i + 2;
    while (digitsEnd < text.size() && digitsEnd < i + 5 && IsDigit(text[digitsEnd])) ++digitsEnd;
    std::string_view entry = text.substr(digitsEnd, 100);
    size_t semicolon = entry.find(';');
    if (semicolon != std::string_view::npos) entry = entry.substr(0, semicolon + 1);
    if (FindIgnoringCase(entry, "Wingdings") != std::string_view::npos)
      return "\\f" + std::string(text.substr(i + 2, digitsEnd - i - 2)) + " ";
    i = digitsEnd - 1;
  }
  return {};
}

RtfTemplate::RtfTemplate(std::string text) : text_(std::move(text)) {
  symbolFont_ = FindSymbolFont(text_);
  firstBullet_ = text_.find("\\'b7");
  const std::string_view t = text_;
  const size_t length = t.size();
  // Positions are examined while fewer than the last four characters are reached.
  const size_t stop = length > 4 ? length - 4 : 0;
  size_t i = 0;
  while (i < stop) {
    // Only "/" and "\fs" matter: jump to the next that may be either.
    i = NextCandidate(t, i, stop);
    if (i >= stop) break;
    if (t[i] == '\\') {
      // "\fs" and a digit with at least three characters after the digit.
      if (t[i + 1] == 'f' && t[i + 2] == 's' && IsDigit(t[i + 3]) && i + 7 <= length) {
        // Filled in place: an event put together on the stack and copied stalls the scan.
        Event& size = events_.emplace_back();
        size.type = Event::kFontSize;
        size.begin = i;
        size.value = ReadNumber(t, i + 3, size.errorCode);
      }
      ++i;
      continue;
    }
    Event marker{};
    if (ReadMarker(t, i, marker)) {
      events_.push_back(marker);
      if (markerCount_++ == 0) firstMarker_ = marker.begin;
      i = marker.end;  // what replaces the marker is not scanned
    } else {
      ++i;
    }
  }
}

}  // namespace tessaly
