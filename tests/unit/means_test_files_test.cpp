// Reading the means-test files: unreadable files and lines (error 1112), caching until a file
// changes, the figures files, the district multipliers and the county code lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/conversions.h"
#include "calc/means_test_data.h"
#include "support/error_recorder.h"
#include "support/means_test_folders.h"
#include "support/test_support.h"

namespace tessaly {
namespace {

using testing::kBuiltInFixture;
const std::filesystem::path kShippedCodes =
    std::filesystem::path(TESSALY_FIXTURES) / ".." / ".." / "data" / "Codes";

class MeansTestFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { SetMeansTestFolder(dir_.path()); }
  void TearDown() override {
    SetMeansTestFolder(previousMeansTest_);
    SetCodesFolder(previousCodes_);
  }
  void Write(const std::string& name, const std::string& text) {
    testing::WriteBytes(dir_ / name, text);
  }
  testing::TempDir dir_;

 private:
  std::filesystem::path previousMeansTest_ = MeansTestFolder();
  std::filesystem::path previousCodes_ = CodesFolder();
};

TEST_F(MeansTestFilesTest, UnreadableFilesAndLinesReport1112AndGiveZero) {
  struct Case {
    std::string name;
    std::string medianFile;  // "-": no file
    std::string state;
    double expected;
    std::vector<int> errors;
    std::string detailEnd;
  };
  const std::vector<Case> cases = {
      {"missing file", "-", "TX", 0, {1112}, "(the file is missing or cannot be read)"},
      {"bad line before the match",
       "1 2 3 4 AL\n1 2 x 4 AK\n5 6 7 8 TX\n",
       "TX",
       0,
       {1112},
       "line 2"},
      {"bad line after the match", "5 6 7 8 TX\n1 2 x 4 AK\n", "TX", 6, {}, ""},
      {"blank and CR LF lines", "\r\n1 2 3 4 AL\r\n5 6 7 8 TX\r\n", "TX", 6, {}, ""},
      {"too few numbers", "5 6 7 TX\n", "TX", 0, {1112}, "line 1"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(dir_ / "median_income.txt");
    if (c.medianFile != "-") Write("median_income.txt", c.medianFile);
    testing::ErrorRecorder rec;
    EXPECT_EQ(GetMedianIncome(c.state, 2), c.expected) << c.name;
    EXPECT_EQ(rec.codes(), c.errors) << c.name;
    if (!rec.empty()) {
      EXPECT_NE(rec.reports[0].detail.find("median_income.txt"), std::string::npos) << c.name;
      EXPECT_TRUE(rec.reports[0].detail.ends_with(c.detailEnd)) << rec.reports[0].detail;
      EXPECT_TRUE(rec.reports[0].message.starts_with("1112-")) << c.name;
    }
  }
}

TEST_F(MeansTestFilesTest, BadHousingLineReports1112) {
  Write("allowable_housing_expenses_tx.txt",
        "48001 1 2 3 4 5 6 7 8 9 Anderson\n48003 1 2 Andrews\n"
        "48201 1 2 3 4 5 6 7 8 9 10 Harris\n");
  testing::ErrorRecorder rec;
  EXPECT_EQ(GetAllowableHousingExpenses(1, "TX", "Harris", true), 0);
  EXPECT_EQ(rec.codes(), std::vector<int>{1112});
}

TEST_F(MeansTestFilesTest, FilesAreReadAgainOnlyWhenTheyChange) {
  Write("median_income.txt", "5 6 7 8 TX\n");
  EXPECT_EQ(GetMedianIncome("TX", 1), 5);
  // Same size, but a new modification time.
  Write("median_income.txt", "9 6 7 8 TX\n");
  const auto file = dir_ / "median_income.txt";
  std::filesystem::last_write_time(
      file, std::filesystem::last_write_time(file) + std::chrono::seconds(5));
  EXPECT_EQ(GetMedianIncome("TX", 1), 9);
  // New size.
  Write("median_income.txt", "10 6 7 8 TX\n");
  EXPECT_EQ(GetMedianIncome("TX", 1), 10);
  // Another folder.
  SetMeansTestFolder(kBuiltInFixture);
  EXPECT_EQ(GetMedianIncome("TX", 1), 66837);
}

TEST_F(MeansTestFilesTest, StandardsFileProblems) {
  struct Case {
    std::string name, file;
    double nationalOf2, vehicle;
    std::vector<int> errors;  // from looking up both figures
  };
  const std::vector<Case> cases = {
      {"complete", "national_standard 1 2 3 4 5 # comment\nvehicle_ownership 7\n", 2, 7, {}},
      {"missing keyword", "vehicle_ownership 7\n", 0, 7, {1112}},
      {"bad number", "national_standard 1 2 3 4 5\nvehicle_ownership 7x\n", 2, 0, {1112}},
      {"too few numbers", "national_standard 1 2 3 4\nvehicle_ownership 7\n", 0, 7, {1112}},
  };
  for (const auto& c : cases) {
    Write("standards.txt", c.file);
    testing::ErrorRecorder rec;
    EXPECT_EQ(NationalStandardAllowance(2), c.nationalOf2) << c.name;
    EXPECT_EQ(StandardFigure(Standard::kVehicleOwnership), c.vehicle) << c.name;
    EXPECT_EQ(rec.codes(), c.errors) << c.name;
  }
  Write("standards.txt", "vehicle_ownership 7x\n");
  testing::ErrorRecorder rec;
  StandardFigure(Standard::kVehicleOwnership);
  ASSERT_EQ(rec.codes(), std::vector<int>{1112});
  EXPECT_TRUE(rec.reports[0].detail.find("standards.txt, line 1") != std::string::npos);
}

TEST_F(MeansTestFilesTest, TransportationFileReplacesTheBuiltInRules) {
  struct Case {
    std::string name, file;
    double tx1;
    std::vector<int> errors;
  };
  const std::vector<Case> cases = {
      {"rules", "region 1 2 3 TX\ncounty TX 10 20 HARRIS; FORT BEND # note\n", 10, {}},
      {"later region replaces", "county TX 10 20 HARRIS\nregion 1 2 3 TX\n", 2, {}},
      {"any county", "region 1 2 3 TX\ncounty TX 10 20 *\n", 10, {}},
      {"bad line", "region 1 2 3 TX\ncounty Texas 10 20 HARRIS\n", 0, {1112}},
      {"unknown keyword", "state 1 2 3 TX\n", 0, {1112}},
  };
  for (const auto& c : cases) {
    Write("transportation.txt", c.file);
    testing::ErrorRecorder rec;
    EXPECT_EQ(TransportationAllowance(1, "TX", "harris"), c.tx1) << c.name;
    EXPECT_EQ(rec.codes(), c.errors) << c.name;
  }
}

TEST_F(MeansTestFilesTest, DistrictMultipliers) {
  SetMeansTestFolder(kBuiltInFixture);
  const auto choices = DistrictMultiplierChoices();
  ASSERT_EQ(choices.size(), 94u);
  EXPECT_EQ(choices[0], "6.5% - Middle District of Alabama");

  struct Case {
    int index;
    int expectedIdx;
    double expected;
  };
  const std::vector<Case> cases = {
      {0, 0, 6.5},     {1, 1, 7.96},
      {79, 79, 10.0},   // Northern District of Texas, beyond the 79th line
      {93, 93, 8.4},    // the last line
      {500, 500, 8.4},  // beyond the file: the last line
      {-1, 3, 9.25},    // no line chosen: nothing changes
  };
  for (const auto& c : cases) {
    TAnswer store;
    store.DistrictMultiplierIdx = 3;
    store.DistrictMultiplier = 9.25;
    PickDistrictMultiplier(store, c.index);
    EXPECT_EQ(store.DistrictMultiplierIdx, c.expectedIdx) << c.index;
    EXPECT_EQ(store.DistrictMultiplier, c.expected) << c.index;
  }

  const std::vector<std::pair<double, std::string>> texts = {
      {10, "10"}, {5.5, "5.5"}, {0, "0"}, {7.96, "7.96"}, {10.25, "10.25"}};
  for (const auto& [value, text] : texts) EXPECT_EQ(ShortestNumberText(value), text);
}

TEST_F(MeansTestFilesTest, DistrictMultiplierFileProblems) {
  Write("district_multipliers.txt", "6.5\tOne\nabc\tTwo\n");
  struct Case {
    int index;
    std::vector<int> errors;
    double expected;
  };
  for (const auto& c : std::vector<Case>{{0, {}, 6.5}, {1, {1112}, 0}}) {
    TAnswer store;
    store.DistrictMultiplier = 9;
    testing::ErrorRecorder rec;
    PickDistrictMultiplier(store, c.index);
    EXPECT_EQ(store.DistrictMultiplier, c.expected);
    EXPECT_EQ(rec.codes(), c.errors);
  }
  std::filesystem::remove(dir_ / "district_multipliers.txt");
  testing::ErrorRecorder rec;
  EXPECT_TRUE(DistrictMultiplierChoices().empty());
  EXPECT_EQ(rec.codes(), std::vector<int>{1112});
}

TEST_F(MeansTestFilesTest, CountyCodeLists) {
  SetCodesFolder(kShippedCodes);
  const auto nj = CodeListsForState("new jersey");
  ASSERT_FALSE(nj.counties.empty());
  EXPECT_EQ(nj.counties[0], "34001 Atlantic County");
  EXPECT_TRUE(nj.offices.empty());
  EXPECT_FALSE(CodeListsForState("District of Columbia").counties.empty());
  EXPECT_TRUE(CodeListsForState("Narnia").counties.empty());
  EXPECT_EQ(CodeListStateName("NEW JERSEY"), "New_Jersey");

  const std::vector<std::pair<std::string, std::optional<int>>> lines = {
      {"48201 Harris County", 48201},
      {"02013 Aleutians East Borough", 2013},
      {"  7 Office", 7},
      {"Harris County", std::nullopt},
      {"", std::nullopt}};
  for (const auto& [line, code] : lines) EXPECT_EQ(CodeOfLine(line), code) << line;
}

}  // namespace
}  // namespace tessaly
