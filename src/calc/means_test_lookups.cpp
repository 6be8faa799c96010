/*
 * Looks up median income by state and housing allowances by county, reading line by line in files
 * of the means-test folder. Each line starts with a fixed run of numbers, followed by a name. The
 * first line whose name matches gives the answer.
 */
#include "calc/means_test_lookups.h"

#include <algorithm>
#include <array>

#include "calc/data_files.h"
#include "calc/means_test_figures.h"
#include "calc/means_test_folders.h"
#include "services/show_error.h"
#include "services/strings.h"

namespace tessaly {

namespace {

constexpr std::size_t kMaxCountyName = 99;

}  // namespace

double GetMedianIncome(std::string_view state, int size) {
  if (state.empty() || size == 0) return 0;
  if (state.size() > 2) {
    ShowError(ErrorCode::kStateNotFound);
    return 0;
  }
  const auto file = MeansTestFolder() / "median_income.txt";
  const auto lines = CachedFileLines(file);
  if (!lines) {
    ReportDataFileProblem(file, 0);
    return 0;
  }
  const std::string wanted = AsciiUpper(state);
  for (std::size_t i = 0; i < lines->size(); ++i) {
    const std::string_view line = (*lines)[i];
    if (TrimBlanks(line).empty()) continue;
    std::array<long long, 4> income{};
    std::size_t restAt = 0;
    // An unreadable line ahead of the match ends the look-up with 0, even if a later line would
    // have matched.
    if (!ReadLeadingNumbers(line, income, restAt)) {
      ReportDataFileProblem(file, static_cast<int>(i + 1));
      return 0;
    }
    const std::string_view rest = line.substr(restAt);
    // rest[0] is the separating character; the state is the next two characters, compared
    // upper-cased.
    if (rest.size() < 3 || rest.substr(1, 2) != wanted) continue;
    if (size >= 1 && size <= 4)
      return static_cast<double>(income[static_cast<std::size_t>(size - 1)]);
    if (size >= 5 && size <= 99)
      return static_cast<double>(income[3]) +
             StandardFigure(Standard::kMedianIncomeAdditionalPerson) * (size - 4);
    // A matched state with a negative size or a size above 99 gives 0 without an error.
    return 0;
  }
  ShowError(ErrorCode::kStateNotFound);
  return 0;
}

double GetAllowableHousingExpenses(int size, std::string_view state, std::string_view county,
                                   bool insuranceAndOperating) {
  if (size == 0 || state.empty() || county.empty()) return 0;
  const std::string st = AsciiUpper(state);
  if (std::find(std::begin(kHousingStates), std::end(kHousingStates), st) ==
      std::end(kHousingStates))
    return 0;
  const auto file = MeansTestFolder() / ("allowable_housing_expenses_" + AsciiLower(st) + ".txt");
  const auto lines = CachedFileLines(file);
  if (!lines) {
    ShowError(ErrorCode::kHousingFileMissing);
    return 0;
  }
  const std::string wanted = AsciiUpper(county);
  for (std::size_t i = 0; i < lines->size(); ++i) {
    const std::string_view line = (*lines)[i];
    if (TrimBlanks(line).empty()) continue;
    std::array<long long, 11> numbers{};
    std::size_t restAt = 0;
    if (!ReadLeadingNumbers(line, numbers, restAt)) {
      ReportDataFileProblem(file, static_cast<int>(i + 1));
      return 0;
    }
    std::string_view name = line.substr(restAt);
    if (!name.empty()) name.remove_prefix(1);  // the separating character
    // The name is cut to 99 characters before trimming. The typed county is upper-cased but not
    // trimmed, so surrounding blanks in it prevent a match.
    name = TrimBlanks(name.substr(0, kMaxCountyName));
    if (AsciiUpper(name) != wanted) continue;
    if (size < 1 || size > 99) return 0;
    const std::size_t pair = static_cast<std::size_t>(std::min(size, 5));
    // numbers[0] is the county code, followed by I/M pairs. Size 3 reads I3 at index 5 or M3 at 6,
    // and any size from 5 to 99 reads pair 5 at index 9 or 10.
    return static_cast<double>(numbers[insuranceAndOperating ? 2 * pair - 1 : 2 * pair]);
  }
  ShowError(ErrorCode::kCountyNotFound);
  return 0;
}

}  // namespace tessaly
