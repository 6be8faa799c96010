// The means-test look-ups against the fixture folder that holds the built-in figures, against
// an empty folder (the built-in fallbacks) and against the shipped figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/means_test_data.h"
#include "support/error_recorder.h"
#include "support/means_test_folders.h"
#include "support/test_support.h"

namespace tessaly {
namespace {

using testing::kBuiltInFixture;
using testing::kShipped;

// Fixture that points the means-test look-ups at a chosen folder for one test and puts the earlier
// folder back in TearDown, so a folder picked in one test does not carry into the next.
class MeansTestLookupTest : public ::testing::Test {
 protected:
  void UseFolder(const std::filesystem::path& folder) { SetMeansTestFolder(folder); }
  void TearDown() override { SetMeansTestFolder(previous_); }

 private:
  // Read once when the fixture is built, before any UseFolder call, so it holds the folder that
  // was current when the test began.
  std::filesystem::path previous_ = MeansTestFolder();
};

TEST_F(MeansTestLookupTest, MedianIncome) {
  // TX line: 66837 86714 99273 117962.
  struct Case {
    std::string state;
    int size;
    double expected;
    std::vector<int> errors;
  };
  // Sizes past 4 add a fixed step per extra person to the 4-person figure: size 6 is 117962 + 2 ×
  // 8400 = 134762, and size 99 adds 95 steps. Size 100, size 0, a negative size and an empty state
  // all give 0 with no code. A state of the wrong length or unknown letters gives 0 and code 2102.
  // Lower-case letters match as upper case.
  const std::vector<Case> cases = {
      {"TX", 1, 66837, {}},
      {"tx", 4, 117962, {}},
      {"tx", 6, 117962 + 16800, {}},
      {"TX", 99, 117962 + 95 * 8400.0, {}},
      {"TX", 100, 0, {}},
      {"TX", -1, 0, {}},
      {"", 3, 0, {}},
      {"TX", 0, 0, {}},
      {"TEX", 6, 0, {2102}},
      {"ZZ", 2, 0, {2102}},
      {"T", 2, 0, {2102}},
  };
  UseFolder(kBuiltInFixture);
  for (const auto& c : cases) {
    // A new recorder for each case, so the codes compared belong to that one call.
    testing::ErrorRecorder rec;
    EXPECT_EQ(GetMedianIncome(c.state, c.size), c.expected) << c.state << " " << c.size;
    EXPECT_EQ(rec.codes(), c.errors) << c.state << " " << c.size;
  }
}

TEST_F(MeansTestLookupTest, HousingAllowance) {
  // Harris: 48201 660 1493 775 1754 817 1848 911 2060 926 2093.
  struct Case {
    int size;
    std::string state, county;
    bool insurance;
    double expected;
    std::vector<int> errors;
  };
  // After the county code, the fixture line holds one pair per household size from 1 to 5. The
  // first of each pair is used when insurance is true and the second when it is false, and size 7
  // gets the 5-person pair. State and county match in any letter case. A county with a trailing
  // space or a longer name gives 2103, and NY gives 1109 with this folder.
  const std::vector<Case> cases = {
      {1, "TX", "HARRIS", true, 660, {}},
      {1, "TX", "harris", false, 1493, {}},
      {2, "tx", "Harris", false, 1754, {}},
      {4, "TX", "Harris", true, 911, {}},
      {5, "TX", "Harris", true, 926, {}},
      {7, "TX", "Harris", false, 2093, {}},
      {100, "TX", "Harris", true, 0, {}},
      {0, "TX", "Harris", true, 0, {}},
      {1, "TX", "", true, 0, {}},
      {1, "", "Harris", true, 0, {}},
      {1, "PR", "San Juan", true, 0, {}},     // no housing file for the state
      {1, "TX", "Harris ", true, 0, {2103}},  // the typed county is not trimmed
      {1, "TX", "Harrisburg", true, 0, {2103}},
      {1, "NY", "Kings", true, 0, {1109}},  // supported, but not in this folder
  };
  UseFolder(kBuiltInFixture);
  for (const auto& c : cases) {
    testing::ErrorRecorder rec;
    EXPECT_EQ(GetAllowableHousingExpenses(c.size, c.state, c.county, c.insurance), c.expected)
        << c.size << " " << c.state << " " << c.county;
    EXPECT_EQ(rec.codes(), c.errors) << c.size << " " << c.state << " " << c.county;
  }
}

// One transportation case: vehicle count, state, county and the allowance expected. The counts -1
// and 3 both expect 0.
struct TransportCase {
  int vehicles;
  std::string state, county;
  double expected;
};

// The rules of the original design, from a file and built in.
const std::vector<TransportCase> kBuiltInTransport = {
    {1, "NY", "kings", 299},         {0, "NY", "kings", 189},      {2, "NY", "Albany", 500},
    {2, "TX", "HARRIS", 558},        {1, "TX", "Travis", 215},     {1, "PR", "San Juan", 0},
    {1, "MI", "LENAWEE", 300},       {2, "IL", "Cook", 482},       {1, "MN", "St. Croix", 203},
    {1, "WI", "st. croix", 196},     {1, "DE", "NEW CASTLE", 279}, {2, "MD", "Cecil", 558},
    {0, "DE", "New Castle", 189},    {1, "DE", "Kent", 215},       {1, "MD", "Baltimore City", 253},
    {2, "DC", "Washington", 490},    {0, "DC", "", 189},           {1, "VA", "Fairfax City", 245},
    {2, "CA", "San Bernadino", 600}, {1, "CA", "Fresno", 220},     {1, "tx", "harris", 279},
    {-1, "NY", "KINGS", 0},          {3, "NY", "KINGS", 0},
};

// Runs the same expectations against the fixture folder and against an empty temporary folder. The
// figures built into the code must equal the fixture files, and a folder with no files must fall
// back to them without reporting any code.
TEST_F(MeansTestLookupTest, BuiltInFiguresFromFileAndFallback) {
  testing::TempDir empty;
  for (const auto& folder : {kBuiltInFixture, empty.path()}) {
    UseFolder(folder);
    testing::ErrorRecorder rec;
    for (const auto& c : kBuiltInTransport)
      EXPECT_EQ(TransportationAllowance(c.vehicles, c.state, c.county), c.expected)
          << folder << ": " << c.vehicles << " " << c.state << " " << c.county;
    // Pairs of household size and national standard. Sizes 5 and 6 each add 325 to the size
    // before: 1650 + 325 = 1975 and 1975 + 325 = 2300.
    const std::vector<std::pair<int, double>> national = {
        {0, 0}, {1, 639}, {2, 1132}, {3, 1378}, {4, 1650}, {5, 1975}, {6, 2300}, {-1, 25}};
    for (const auto& [n, expected] : national)
      EXPECT_EQ(NationalStandardAllowance(n), expected) << folder << ": " << n;
    EXPECT_EQ(StandardFigure(Standard::kVehicleOwnership), 485);
    EXPECT_EQ(StandardFigure(Standard::kThresholdLow), 7475);
    EXPECT_EQ(StandardFigure(Standard::kThresholdHigh), 12475);
    EXPECT_EQ(StandardFigure(Standard::kHealthCareUnder65), 49);
    EXPECT_EQ(StandardFigure(Standard::kHealthCare65AndOlder), 117);
    EXPECT_TRUE(rec.empty());
  }
}

// The shipped figures differ from the built-in ones. The national standard for 6 is the 4-person
// figure plus 2 × 397. The median income for 6 adds 11100 per person beyond 4 instead of 8400.
TEST_F(MeansTestLookupTest, ShippedFigures) {
  UseFolder(kShipped);
  testing::ErrorRecorder rec;
  EXPECT_EQ(StandardsEffectiveDate(), "2026-07-15");
  EXPECT_EQ(NationalStandardAllowance(4), 2176);
  EXPECT_EQ(NationalStandardAllowance(6), 2176 + 2 * 397);
  EXPECT_EQ(StandardFigure(Standard::kThresholdLow), 10275);
  EXPECT_EQ(StandardFigure(Standard::kThresholdHigh), 17150);
  EXPECT_EQ(GetMedianIncome("tx", 6), 117962 + 2 * 11100);
  EXPECT_EQ(GetAllowableHousingExpenses(1, "nj", "Bergen", true), 635);  // NJ is supported
  EXPECT_EQ(GetAllowableHousingExpenses(3, "MD", "prince george's", false), 2151);
  const std::vector<TransportCase> transport = {
      {0, "NY", "KINGS", 220},          {1, "NY", "Kings", 299},    {2, "TX", "Harris", 722},
      {1, "TX", "Rockwall", 339},       {1, "TX", "Travis", 291},   {1, "DE", "New Castle", 279},
      {2, "MD", "Cecil", 558},          {1, "FL", "Pinellas", 320}, {1, "OH", "Franklin", 263},
      {2, "CA", "San Bernardino", 600}, {1, "PR", "San Juan", 0},
  };
  for (const auto& c : transport)
    EXPECT_EQ(TransportationAllowance(c.vehicles, c.state, c.county), c.expected)
        << c.vehicles << " " << c.state << " " << c.county;
  EXPECT_TRUE(rec.empty());
}

}  // namespace
}  // namespace tessaly
