/*
 * Turns the per-field parameter files into one value per field. ReadFieldParams finds PAGE<N>.DAT
 * in a folder, matching the name without regard to letter case, reads its bytes and hands the text
 * to ParseFieldParams, which gets each line's value from ParseLine. Parsing is all or nothing: one
 * unreadable line, or a data line after a blank line, makes the whole result empty. Tokens are
 * split at blanks, tabs and CR.
 */
#include "output/field_params.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

#include "calc/conversions.h"
#include "services/show_error.h"
#include "services/strings.h"

namespace tessaly {

namespace {

// to_chars writes no terminator; the returned pointer marks the end of the digits, and 16
// characters hold any int with its sign.
std::string IntText(int value) {
  char digits[16];
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// Consumes the line up to the end of the token, so the next call starts after it; a line of only
// blanks yields an empty token, which both readers treat as failure.
std::string_view NextToken(std::string_view& line) {
  size_t begin = 0;
  while (begin < line.size() && IsBlank(line[begin])) ++begin;
  size_t end = begin;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  std::string_view token = line.substr(begin, end - begin);
  line.remove_prefix(end);
  return token;
}

// from_chars rejects a leading '+', so it is stripped first; the whole token must be used, so
// "12x" fails because ptr stops at "x".
bool ReadInteger(std::string_view& line, long long& out) {
  std::string_view token = NextToken(line);
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  if (token.empty()) return false;
  auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), out);
  return ec == std::errc() && ptr == token.data() + token.size();
}

bool ReadReal(std::string_view& line, double& out) {
  std::string_view token = NextToken(line);
  return !token.empty() && ParseDecimal(token, out);
}

// The parameter of one line, or nothing when the line does not start with seven numbers.
std::optional<double> ParseLine(std::string_view line) {
  // Only K, A and B make the value; the other four are read only to check that the line holds
  // seven numbers. Example: "0 4 0 0 2.5 0.5 0" gives 2.5 x 0.5 = 1.25; with K = 3 it gives 0.5.
  long long i1 = 0, k = 0, i3 = 0, i7 = 0;
  double r4 = 0, a = 0, b = 0;
  if (!ReadInteger(line, i1) || !ReadInteger(line, k) || !ReadInteger(line, i3) ||
      !ReadReal(line, r4) || !ReadReal(line, a) || !ReadReal(line, b) || !ReadInteger(line, i7))
    return std::nullopt;
  return k == 4 ? a * b : b;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<FieldParams> ParseFieldParams(std::string_view text) {
  FieldParams params;
  params.reserve(kFieldParamCount);
  // Blank lines are allowed only at the end: they are counted, and any data line after one fails
  // the file.
  size_t pendingBlank = 0;  // blank lines seen since the last read line
  for (const std::string_view line : SplitLines(text)) {
    if (TrimBlanksAndControls(line).empty()) {
      ++pendingBlank;
      continue;
    }
    if (pendingBlank > 0) return std::nullopt;  // a blank line between fields
    std::optional<double> param = ParseLine(line);
    if (!param) return std::nullopt;
    // Lines beyond field 400 are still parsed, so a bad one still fails the file, but they are not
    // stored.
    if (params.size() < kFieldParamCount) params.push_back(*param);
  }
  return params;
}

std::optional<FieldParams> ReadFieldParams(const std::filesystem::path& folder, int pageType) {
  // Page type 12 looks for "PAGE12.DAT".
  std::optional<std::string> text = ReadFileNoCase(folder, "PAGE" + IntText(pageType) + ".DAT");
  if (!text) {
    ShowError(ErrorCode::kParamFileUnreadable);
    return std::nullopt;
  }
  std::optional<FieldParams> params = ParseFieldParams(*text);
  if (!params) ShowError(ErrorCode::kParamLineBad);
  return params;
}

std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& folder,
                                                    std::string_view name) {
  std::error_code ec;
  std::filesystem::path exact = folder / std::string(name);
  // The exact name is tried first, which spares listing the folder; the error_code overloads do
  // not throw, and an unreadable folder ends the search with nothing.
  if (std::filesystem::is_regular_file(exact, ec)) return exact;
  std::filesystem::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    // A folder with a matching name is passed over, since only a regular file counts.
    if (EqualsIgnoringCase(it->path().filename().string(), name) && it->is_regular_file(ec))
      return it->path();
  }
  return std::nullopt;
}

std::optional<std::string> ReadFileNoCase(const std::filesystem::path& folder,
                                          std::string_view name) {
  const std::optional<std::filesystem::path> file = FindFileNoCase(folder, name);
  if (!file) return std::nullopt;
  return ReadWholeFile(*file);
}

}  // namespace tessaly
