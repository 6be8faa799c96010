/*
 * Finds the county and office code lists of a state and reads codes and county lines out of them.
 * A state name typed in any letter case is matched against a fixed table and turned into its
 * file-name form, which names the two list files. Each list holds the non-blank lines of its file,
 * read through the file cache. CodeOfLine takes the leading number of a chosen line, and
 * CountyLineOf compares a typed county with the name part of each line after both are normalised
 * by CountyKey.
 */
#include "calc/code_lists.h"

#include <charconv>

#include "calc/data_files.h"
#include "calc/means_test_folders.h"
#include "services/strings.h"

namespace tessaly {

namespace {

// Spelled as the list files spell them: a match turns "district of columbia" into
// "District_of_Columbia", keeping the small "of".
constexpr std::string_view kStateNames[] = {
    "Alabama",        "Alaska",         "Arizona",
    "Arkansas",       "California",     "Colorado",
    "Connecticut",    "Delaware",       "District of Columbia",
    "Florida",        "Georgia",        "Hawaii",
    "Idaho",          "Illinois",       "Indiana",
    "Iowa",           "Kansas",         "Kentucky",
    "Louisiana",      "Maine",          "Maryland",
    "Massachusetts",  "Michigan",       "Minnesota",
    "Mississippi",    "Missouri",       "Montana",
    "Nebraska",       "Nevada",         "New Hampshire",
    "New Jersey",     "New Mexico",     "New York",
    "North Carolina", "North Dakota",   "Ohio",
    "Oklahoma",       "Oregon",         "Pennsylvania",
    "Rhode Island",   "South Carolina", "South Dakota",
    "Tennessee",      "Texas",          "Utah",
    "Vermont",        "Virginia",       "Washington",
    "West Virginia",  "Wisconsin",      "Wyoming"};

// A file that cannot be read gives an empty list; lines of blanks are dropped, but kept lines are
// not trimmed, so each one is shown exactly as the file has it.
std::vector<std::string> ListLines(const std::string& fileName) {
  const auto lines = CachedFileLines(CodesFolder() / fileName);
  if (!lines) return {};
  std::vector<std::string> out;
  for (const auto& line : *lines)
    if (!TrimBlanks(line).empty()) out.push_back(line);
  return out;
}

}  // namespace

std::string CodeListStateName(std::string_view stateName) {
  const std::string wanted = AsciiUpper(TrimBlanks(stateName));
  for (const auto name : kStateNames) {
    if (AsciiUpper(name) != wanted) continue;
    std::string out(name);
    for (char& c : out)
      if (c == ' ') c = '_';
    return out;
  }
  return {};
}

CodeLists CodeListsForState(std::string_view stateName) {
  const std::string state = CodeListStateName(stateName);
  if (state.empty()) return {};
  return CodeLists{ListLines(state + "_Co_Codes.txt"), ListLines(state + "_Of_Codes.txt")};
}

// from_chars takes an optional '-' and then digits, stopping at the first other character, so
// "48201 Harris County" gives 48201; a line without a leading number, or with one too large for
// int, gives nothing.
std::optional<int> CodeOfLine(std::string_view line) {
  line = TrimBlanks(line);
  int code = 0;
  const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), code);
  if (ec != std::errc() || end == line.data()) return std::nullopt;
  return code;
}

namespace {

// A county's name for comparing: small letters, single blanks, without a last word that
// every line of a state repeats ("County", "Parish", "Borough").
std::string CountyKey(std::string_view text) {
  std::vector<std::string> words;
  const std::string lower = AsciiLower(TrimBlanks(text));
  for (std::string_view word : Split(lower, ' '))
    if (!word.empty()) words.emplace_back(word);
  // The suffix is dropped only when another word remains, so a county named just "Borough" still
  // matches itself; "  Franklin   County " gives "franklin".
  if (words.size() > 1 &&
      (words.back() == "county" || words.back() == "parish" || words.back() == "borough"))
    words.pop_back();
  std::string key;
  for (const std::string& word : words) key += (key.empty() ? "" : " ") + word;
  return key;
}

}  // namespace

std::optional<std::size_t> CountyLineOf(const std::vector<std::string>& counties,
                                        std::string_view county) {
  const std::string wanted = CountyKey(county);
  if (wanted.empty()) return std::nullopt;
  for (std::size_t i = 0; i < counties.size(); ++i) {
    std::string_view line = TrimBlanks(counties[i]);
    const size_t name = line.find_first_not_of("0123456789");
    // A line made only of digits has no name and is skipped. For "39049 Franklin County" the name
    // part starts at the blank after the code, and CountyKey trims it to "franklin"; the first
    // matching line wins.
    if (name == std::string_view::npos) continue;
    if (CountyKey(line.substr(name)) == wanted) return i;
  }
  return std::nullopt;
}

}  // namespace tessaly
