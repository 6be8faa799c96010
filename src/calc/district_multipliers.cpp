/*
 * Reads district_multipliers.txt from the means-test folder through the shared line cache on every
 * call, so a changed file or folder shows in the next dialog. DistrictMultiplierChoices rewords
 * the lines for display. PickDistrictMultiplier stores a line's index and its leading percent in
 * the answer store. DistrictChoiceOfCase matches the petition's district against the text after "
 * - " in the choices, so its choices should come from DistrictMultiplierChoices.
 */
#include "calc/district_multipliers.h"

#include "calc/conversions.h"
#include "calc/data_files.h"
#include "calc/means_test_folders.h"
#include "services/strings.h"

namespace tessaly {

namespace {

constexpr const char* kMultipliersFile = "district_multipliers.txt";

std::filesystem::path MultipliersFile() {
  return MeansTestFolder() / kMultipliersFile;
}

// Leading blanks are trimmed and the number ends at the first blank or tab, so "10.0\tDistrict of
// Alaska" gives 10.0.
bool LeadingNumber(std::string_view line, double& out) {
  line = TrimBlanks(line);
  const auto end = line.find_first_of(" \t");
  return ParseDecimal(line.substr(0, end), out);
}

}  // namespace

std::vector<std::string> DistrictMultiplierChoices() {
  const auto file = MultipliersFile();
  const auto lines = CachedFileLines(file);
  if (!lines) {
    ReportDataFileProblem(file, 0);
    return {};
  }
  std::vector<std::string> choices;
  choices.reserve(lines->size());
  for (std::string line : *lines) {
    // Only the first tab is replaced; later tabs stay in the display text.
    if (const auto tab = line.find('\t'); tab != std::string::npos) line.replace(tab, 1, "% - ");
    choices.push_back(std::move(line));
  }
  return choices;
}

void PickDistrictMultiplier(TAnswer& store, int index) {
  if (index < 0) return;
  // The index and the zero are stored before the file is read, so a failed read still records the
  // choice with a multiplier of 0.
  store.DistrictMultiplierIdx = index;
  store.DistrictMultiplier = 0;
  const auto file = MultipliersFile();
  const auto lines = CachedFileLines(file);
  if (!lines || lines->empty()) {
    ReportDataFileProblem(file, 0);
    return;
  }
  const std::size_t at = std::min(static_cast<std::size_t>(index), lines->size() - 1);
  double multiplier = 0;
  if (!LeadingNumber((*lines)[at], multiplier)) {
    ReportDataFileProblem(file, static_cast<int>(at + 1));
    return;
  }
  store.DistrictMultiplier = multiplier;
}

namespace {

// A district's name for comparing: small letters, single blanks.
std::string DistrictKey(std::string_view text) {
  std::string key;
  // Example: " Northern   District " becomes "northern district".
  const std::string lower = AsciiLower(TrimBlanks(text));
  for (std::string_view word : Split(lower, ' ')) {
    if (word.empty()) continue;
    if (!key.empty()) key += ' ';
    key += word;
  }
  return key;
}

}  // namespace

int DistrictChoiceOfCase(const TAnswer& store, const std::vector<std::string>& choices) {
  const int count = static_cast<int>(choices.size());
  // A line once chosen set a multiplier; a new case holds line 0 and no multiplier.
  const bool chosen = store.DistrictMultiplier != 0 || store.DistrictMultiplierIdx > 0;
  if (chosen && store.DistrictMultiplierIdx >= 0 && store.DistrictMultiplierIdx < count)
    return store.DistrictMultiplierIdx;
  constexpr int kPetitionPage = 0, kDistrictPart = 0, kDistrictState = 1;
  std::string part = DistrictKey(store.Get(kPetitionPage, 0, kDistrictPart));
  const std::string state = DistrictKey(store.Get(kPetitionPage, 0, kDistrictState));
  if (state.empty()) return -1;
  // "Northern District" typed whole reads as "Northern".
  if (part.ends_with("district")) part = DistrictKey(part.substr(0, part.size() - 8));
  const std::string wanted = (part.empty() ? "" : part + " ") + "district of " + state;
  for (int i = 0; i < count; ++i) {
    const std::string& line = choices[static_cast<size_t>(i)];
    const size_t name = line.find(" - ");
    // The text after the first " - " is the district name; the first matching line wins.
    if (DistrictKey(name == std::string::npos ? line : line.substr(name + 3)) == wanted) return i;
  }
  return -1;
}

}  // namespace tessaly
