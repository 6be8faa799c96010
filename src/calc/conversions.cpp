/*
 * Converts between the texts typed into fields and numbers, dates and file names. Amounts and
 * integers are first passed through CleanNumber, which drops currency signs and separators and
 * turns a '-' or '(' anywhere into a leading minus; they are then parsed. A text that fails is
 * reported through ShowError with its cleaned form and read as 0. Amounts are rounded as decimal
 * digits through DecimalNumber before they become doubles, and are formatted the same way. The
 * remaining helpers handle dates, tab-separated lines, packed line breaks, quotes and paths.
 */
#include "calc/conversions.h"

#include <charconv>
#include <cmath>

#include "calc/decimal_rounding.h"
#include "services/show_error.h"
#include "services/strings.h"

namespace tessaly {

namespace {

constexpr int kSignificantDigits = 18;

// Reads an amount from cleaned text; decimals < 0 leaves the value as typed.
bool ReadCleanAmount(std::string_view cleaned, int decimals, double& out) {
  if (decimals < 0) return ParseDecimal(cleaned, out);
  DecimalNumber number;
  if (!ParseDecimalText(cleaned, number)) return false;
  RoundSignificant(number, kSignificantDigits);
  RoundToDecimals(number, decimals);
  return ToDouble(number, out);
}

double ReadAmount(std::string_view text, bool trim, int decimals, ErrorCode errorCode) {
  if (trim) text = TrimBlanksAndControls(text);
  if (text.empty()) text = "0.00";
  std::string cleaned = CleanNumber(text);
  double value = 0.0;
  if (!ReadCleanAmount(cleaned, decimals, value)) {
    // The caller gets 0.0, so a bad amount counts as zero in any sum built from it.
    ShowError(errorCode, cleaned);
    return 0.0;
  }
  return value;
}

bool ParseInt32(std::string_view text, int32_t& out) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return false;
  // The magnitude is kept in 64 bits and the loop stops as soon as it passes 2^31, so it cannot
  // overflow; "-2147483648" is accepted, and "2147483648" is refused by the check below it. A lone
  // sign or any character other than a digit fails.
  constexpr int64_t kLimit = int64_t{1} << 31;  // magnitude of the smallest int32
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return false;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > kLimit) return false;
  }
  if (!negative && magnitude == kLimit) return false;
  out = static_cast<int32_t>(negative ? -magnitude : magnitude);
  return true;
}

// Reads 1 to maxDigits decimal digits starting at pos.
bool ReadDatePart(std::string_view text, size_t& pos, size_t maxDigits, int& value) {
  size_t start = pos;
  value = 0;
  // Stops at the first non-digit or after maxDigits digits, leaving pos there; with 2 digits,
  // "123" reads 12 and leaves "3", which then fails the caller's '/' test.
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < maxDigits) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  return pos > start;
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Matches do not overlap: the search resumes after each match, so "aaa" with from "aa" is replaced
// only once.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (true) {
    size_t hit = text.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    out.append(to);
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

#ifdef _WIN32
constexpr char kPathDelimiter = '\\';
bool IsPathDelimiter(char c) {
  return c == '\\' || c == '/' || c == ':';
}
#else
constexpr char kPathDelimiter = '/';
bool IsPathDelimiter(char c) {
  return c == '/';
}
#endif

}  // namespace

double Str2Float_2(std::string_view text) {
  return ReadAmount(text, true, 2, ErrorCode::kNotAmount);
}

// Unlike Str2Float_2 the text is not trimmed: blanks only clean to an empty text and fail.
double Str2Float_0(std::string_view text) {
  return ReadAmount(text, false, 0, ErrorCode::kNotWholeAmount);
}

double Str2Float_P(std::string_view text) {
  return ReadAmount(text, false, -1, ErrorCode::kNotPlainNumber);
}

int32_t Str2Int(std::string_view text) {
  // Empty text reads as 0, but blanks alone clean to "" and fail; "1.5" fails too, because
  // ParseInt32 accepts digits only.
  if (text.empty()) text = "0";
  std::string cleaned = CleanNumber(text);
  int32_t value = 0;
  if (!ParseInt32(cleaned, value)) {
    ShowError(ErrorCode::kNotInteger, cleaned);
    return 0;
  }
  return value;
}

// The place of the sign does not matter: "(1,234.50)", "1,234.50-" and "-$1,234.50" all give
// "-1234.50", and two minus signs still give one. Any other character, such as a letter or a
// second '.', is kept for the parser to refuse.
std::string CleanNumber(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 1);
  bool negative = false;
  for (char c : text) {
    switch (c) {
      case '(':
      case '-':
        negative = true;
        break;
      case ' ':
      case '$':
      case '%':
      case ')':
      case ',':
        break;
      default:
        out.push_back(c);
    }
  }
  if (negative) out.insert(out.begin(), '-');
  return out;
}

std::string ShortestNumberText(double value) {
  if (value == 0) return "0";  // also for -0
  char buffer[64];
  // Without a format, to_chars writes the shortest text that reads back as the same double: 0.1
  // gives "0.1", and 1e21 gives "1e+21".
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return "0";
  return std::string(buffer, end);
}

std::string Amount2Str(double amount) {
  return FormatFixed(amount, 2, true);
}

std::string FormatFixed(double value, int decimals, bool thousandsSeparators) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  DecimalNumber number = DecimalFromDouble(value);
  RoundToDecimals(number, decimals);
  return ToFixedText(number, decimals, thousandsSeparators);
}

bool ParseDecimal(std::string_view text, double& out) {
  DecimalNumber number;
  double value = 0.0;
  if (!ParseDecimalText(text, number) || !ToDouble(number, value)) return false;
  out = value;
  return true;
}

// Accepts amounts with thousands separators and exactly two decimals, with at most 15 digits in
// all: "1,234.50" and "-0.05" pass, while "1234.50", "01.00", "0,123.00", "1,234.5" and "-0.00"
// fail.
bool IsAmountText(std::string_view text) {
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  const auto isDigit = [&](size_t k) {
    return k < text.size() && text[k] >= '0' && text[k] <= '9';
  };
  // The whole part: "0", or 1..3 digits without a leading zero and then groups ",ddd".
  size_t lead = 0;
  while (isDigit(i + lead)) ++lead;
  if (lead == 0 || lead > 3 || (lead > 1 && text[i] == '0')) return false;
  int digits = static_cast<int>(lead);
  bool allZero = text[i] == '0';
  i += lead;
  while (i < text.size() && text[i] == ',') {
    if (allZero || !isDigit(i + 1) || !isDigit(i + 2) || !isDigit(i + 3)) return false;
    i += 4;
    digits += 3;
  }
  if (i + 3 != text.size() || text[i] != '.' || !isDigit(i + 1) || !isDigit(i + 2)) return false;
  digits += 2;
  if (negative && allZero && text[i + 1] == '0' && text[i + 2] == '0') return false;  // "-0.00"
  return digits <= 15;
}

// Dates are typed month/day/year with "/" between the parts. A year of one or two digits is
// read the way a desktop reads short years: 0..49 in the 2000s, 50..99 in the 1900s (1/5/24
// is January 5, 2024); a year of three or four digits is taken as written, and year 0 is no
// date. Blanks around the whole date are allowed.
std::string LongDateText(std::string_view text) {
  static constexpr const char* kMonthNames[] = {"January",   "February", "March",    "April",
                                                "May",       "June",     "July",     "August",
                                                "September", "October",  "November", "December"};
  std::string_view date = text;
  while (!date.empty() && date.front() == ' ') date.remove_prefix(1);
  while (!date.empty() && date.back() == ' ') date.remove_suffix(1);

  size_t pos = 0;
  int month = 0;
  int day = 0;
  int year = 0;
  bool parsed = ReadDatePart(date, pos, 2, month) && pos < date.size() && date[pos++] == '/' &&
                ReadDatePart(date, pos, 2, day) && pos < date.size() && date[pos++] == '/' &&
                ReadDatePart(date, pos, 4, year) && pos == date.size();
  // Counts the digits after the last '/', so "1/5/24" becomes 2024, while "1/5/024" counts 3
  // digits and stays year 24, which prints as "January 5, 0024".
  const size_t yearDigitsTyped = date.size() - (date.rfind('/') + 1);
  if (parsed && yearDigitsTyped <= 2) year += year < 50 ? 2000 : 1900;
  // Text that is not a valid date, such as "2/29/2023", is returned exactly as given, blanks
  // included.
  if (!parsed || month < 1 || month > 12 || year < 1 || day < 1 || day > DaysInMonth(year, month)) {
    return std::string(text);
  }

  char yearDigits[4] = {'0', '0', '0', '0'};
  for (int k = 3, rest = year; k >= 0; --k, rest /= 10)
    yearDigits[k] = static_cast<char>('0' + rest % 10);
  std::string out = kMonthNames[month - 1];
  out.push_back(' ');
  char dayDigits[4];
  // to_chars writes no leading zero, so "1/05/2024" gives "January 5, 2024".
  out.append(dayDigits, std::to_chars(dayDigits, dayDigits + sizeof dayDigits, day).ptr);
  out += ", ";
  out.append(yearDigits, 4);
  return out;
}

// Splits at the first six tabs, and field 6 takes the rest, tabs included; with fewer tabs the
// text after the last tab still goes to field 6: "a\tb" gives field 0 "a", fields 1 to 5 empty and
// field 6 "b".
std::array<std::string, 7> SplitTabLine(std::string_view line) {
  std::array<std::string, 7> fields;
  for (size_t field = 0; field < 6; ++field) {
    size_t tab = line.find('\t');
    if (tab == std::string_view::npos) break;
    fields[field] = std::string(line.substr(0, tab));
    line.remove_prefix(tab + 1);
  }
  fields[6] = std::string(line);
  return fields;
}

// Replacing a pair can never create a new one (" | " holds no CR or LF), so one pass from
// the left leaves none.
std::string PackLineBreaks(std::string_view text) {
  return ReplaceAll(text, "\r\n", " | ");
}

std::string UnpackLineBreaks(std::string_view text) {
  return ReplaceAll(text, " | ", "\r\n");
}

std::string RemoveQuotes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != '"') out.push_back(c);
  }
  return out;
}

std::string AddPathDelimiter(std::string_view path) {
  std::string out(path);
  // An empty path becomes just the delimiter; on Windows, a path that ends in '/' still gets a '\'
  // added, because only kPathDelimiter is tested.
  if (out.empty() || out.back() != kPathDelimiter) out.push_back(kPathDelimiter);
  return out;
}

// Only a "." in the last path element starts an extension: "cases.d/client" keeps its name.
std::string StripExtension(std::string_view fileName) {
  // "a/b.tsy" gives "a/b"; text without any dot is returned as it is.
  size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return std::string(fileName);
  for (size_t k = dot + 1; k < fileName.size(); ++k) {
    if (IsPathDelimiter(fileName[k])) return std::string(fileName);
  }
  return std::string(fileName.substr(0, dot));
}

}  // namespace tessaly
