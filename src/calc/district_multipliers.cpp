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
    if (const auto tab = line.find('\t'); tab != std::string::npos) line.replace(tab, 1, "% - ");
    choices.push_back(std::move(line));
  }
  return choices;
}

void PickDistrictMultiplier(TAnswer& store, int index) {
  if (index < 0) return;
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

}  // namespace tessaly
