/*
 * Reads the means-test figures from standards.txt, or uses the built-in ones, and answers
 * per-figure queries. The kKeywords table drives everything. It names each line's keyword and how
 * many numbers that line must carry. Parsing fills one Entry per figure, and every figure always
 * gets an entry, empty when its line is missing or unreadable. Queries go through StandardNumbers.
 * When a figure's entry is empty, that function reports the problem and returns zeros of the right
 * count, so callers can index without checks.
 */
#include "calc/means_test_figures.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "calc/conversions.h"
#include "calc/data_files.h"
#include "calc/means_test_folders.h"

namespace tessaly {

namespace {

constexpr const char* kStandardsFile = "standards.txt";

struct Keyword {
  Standard figure;
  const char* name;
  // How many numbers the keyword's line must hold, exactly; the count of zeros returned for a
  // broken figure.
  std::size_t numbers;
};

constexpr Keyword kKeywords[] = {
    {Standard::kNationalStandard, "national_standard", 5},
    {Standard::kHealthCareUnder65, "health_care_under_65", 1},
    {Standard::kHealthCare65AndOlder, "health_care_65_and_older", 1},
    {Standard::kVehicleOwnership, "vehicle_ownership", 1},
    {Standard::kThresholdLow, "threshold_low", 1},
    {Standard::kThresholdHigh, "threshold_high", 1},
    {Standard::kMedianIncomeAdditionalPerson, "median_income_additional_person", 1},
};

// Every Standard value has a row in kKeywords, so the first-row fallback is not reached for them.
const Keyword& KeywordOf(Standard figure) {
  for (const auto& k : kKeywords)
    if (k.figure == figure) return k;
  return kKeywords[0];
}

// One figure as read: its numbers, or the problem that keeps it at 0.
struct Entry {
  std::vector<double> numbers;
  int line = 0;  // 0: the whole file
  std::string problem;
  bool found = false;
};

struct Standards {
  bool builtIn = true;
  std::filesystem::path file;
  std::map<Standard, Entry> entries;
  std::string effective;
};

Standards BuiltInStandards() {
  Standards s;
  auto put = [&](Standard f, std::vector<double> numbers) {
    s.entries[f] = Entry{std::move(numbers), 0, {}, true};
  };
  put(Standard::kNationalStandard,
      std::vector<double>(kBuiltInNationalStandard.begin(), kBuiltInNationalStandard.end()));
  put(Standard::kHealthCareUnder65, {kBuiltInHealthCareUnder65});
  put(Standard::kHealthCare65AndOlder, {kBuiltInHealthCare65AndOlder});
  put(Standard::kVehicleOwnership, {kBuiltInVehicleOwnership});
  put(Standard::kThresholdLow, {kBuiltInThresholdLow});
  put(Standard::kThresholdHigh, {kBuiltInThresholdHigh});
  put(Standard::kMedianIncomeAdditionalPerson, {kBuiltInMedianIncomeAdditionalPerson});
  return s;
}

// Splits on blanks and tabs only; runs of them collapse, so "a  b" gives two words, and an
// all-blank line gives none.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    std::size_t end = pos;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    if (end > pos) words.push_back(line.substr(pos, end - pos));
    pos = end;
  }
  return words;
}

void ParseLine(Standards& s, std::string_view line, int lineNumber) {
  if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  const auto words = Words(line);
  if (words.empty()) return;
  // An "effective" line is kept only with exactly one word after it; otherwise it is ignored, and
  // a later valid line replaces an earlier one.
  if (words[0] == "effective") {
    if (words.size() == 2) s.effective = std::string(words[1]);
    return;
  }
  // A line whose first word is no keyword is ignored without a report. A repeated keyword replaces
  // the earlier entry, so the last line wins.
  for (const auto& k : kKeywords) {
    if (words[0] != k.name) continue;
    Entry e;
    e.line = lineNumber;
    e.found = true;
    for (std::size_t i = 1; i < words.size(); ++i) {
      double value = 0;
      // One unreadable number discards the whole line. The count check below then records the
      // problem, since no keyword expects zero numbers.
      if (!ParseDecimal(words[i], value)) {
        e.numbers.clear();
        break;
      }
      e.numbers.push_back(value);
    }
    // Example: "health_care_under_65 49 50" gives two numbers where one is needed. The entry ends
    // empty with the problem "health_care_under_65 needs 1 number".
    if (e.numbers.size() != k.numbers) {
      e.numbers.clear();
      e.problem = std::string(k.name) + " needs " + std::to_string(k.numbers) +
                  (k.numbers == 1 ? " number" : " numbers");
    }
    s.entries[k.figure] = std::move(e);
    return;
  }
}

Standards ParseStandards(const std::filesystem::path& file, const FileLines* lines) {
  Standards s;
  s.builtIn = false;
  s.file = file;
  if (lines) {
    for (std::size_t i = 0; i < lines->size(); ++i)
      ParseLine(s, (*lines)[i], static_cast<int>(i + 1));
  }
  for (const auto& k : kKeywords) {
    if (s.entries.count(k.figure)) continue;
    Entry e;
    e.problem = lines ? std::string("no line \"") + k.name + "\"" : std::string();
    s.entries[k.figure] = std::move(e);
  }
  return s;
}

// The standards in force, parsed again only when the file's lines change.
std::shared_ptr<const Standards> CurrentStandards() {
  static ParsedDataFile<Standards> standards(ParseStandards, BuiltInStandards);
  // The path is built on every call from the current folder setting.
  return standards.Current(MeansTestFolder() / kStandardsFile);
}

// The numbers of a figure; on a problem, reported once here, all of them 0.
std::vector<double> StandardNumbers(Standard figure) {
  const auto standards = CurrentStandards();
  const Entry& e = standards->entries.at(figure);
  if (e.numbers.empty()) {
    ReportDataFileProblem(standards->file, e.line, e.problem);
    // Zeros of the keyword's count, five for the national standard, keep every index that callers
    // use in range.
    return std::vector<double>(KeywordOf(figure).numbers, 0.0);
  }
  return e.numbers;
}

}  // namespace

double StandardFigure(Standard figure, int index) {
  const auto numbers = StandardNumbers(figure);
  // Out-of-range indices give 0 instead of failing.
  if (index < 0 || static_cast<std::size_t>(index) >= numbers.size()) return 0;
  return numbers[static_cast<std::size_t>(index)];
}

std::string StandardsEffectiveDate() {
  return CurrentStandards()->effective;
}

double NationalStandardAllowance(int n) {
  if (n == 0) return 0;
  const auto figures = StandardNumbers(Standard::kNationalStandard);
  // The vector always has five numbers here: a parsed line must match the count exactly, the
  // built-in figures have five, and a broken figure gives five zeros. With the built-in figures, n
  // = 6 gives 1650 + 325 × 2 = 2300.
  if (n >= 1 && n <= 4) return figures[static_cast<std::size_t>(n - 1)];
  return figures[3] + figures[4] * (n - 4);
}

}  // namespace tessaly
