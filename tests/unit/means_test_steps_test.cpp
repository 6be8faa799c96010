// The means-test steps (Forms 122A-1, 122A-1Supp, 122A-2, 122C-1, 122C-2), run as the program
// runs them, with the fixture folder of built-in figures and with the shipped figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calc_driver.h"
#include "calc/calc_steps.h"
#include "calc/means_test_folders.h"
#include "case/answer_store.h"
#include "case/client_file.h"
#include "support/error_recorder.h"
#include "support/means_test_folders.h"
#include "support/test_support.h"

namespace tessaly {
namespace {

using testing::kBuiltInFixture;
using testing::kShipped;

// Fixture that starts every test on the fixture folder of built-in figures and restores the
// earlier folder afterwards; store_ serves the tests that need only one answer store.
class MeansTestStepsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetMeansTestFolder(kBuiltInFixture); }
  void TearDown() override { SetMeansTestFolder(previous_); }

  TAnswer store_;

 private:
  std::filesystem::path previous_ = MeansTestFolder();
};

// TX median income, 3 persons: 99,273 a year = 8,272.75 a month.
TEST_F(MeansTestStepsTest, MedianIncomeComparisons) {
  // Each case puts the same monthly income on both forms, p68[4] and p80[4], with 3 persons. It
  // checks the annual figure (8,272.74 × 12 = 99,272.88) against the TX 3-person median of
  // 99,273.00.
  struct Case {
    std::string monthly, annual;
    bool belowMedian122A;  // p68[26], p67[9]
    bool median122C;       // p79[9]
    bool threeYears;       // p79[11]
  };
  // The rows sit one cent a month below, at and above the median, and in each case the paired box
  // must hold the opposite answer.
  const std::vector<Case> cases = {
      {"8,272.74", "99,272.88", true, true, true},
      {"8,272.75", "99,273.00", true, true, false},  // equal: no presumption (>=), 5 years (>)
      {"8,272.76", "99,273.12", false, false, false},
  };
  for (const auto& c : cases) {
    TAnswer store;
    // Page 1 field 50 holds the state, which the step copies into p68[23] and uses for the median
    // look-up.
    store.Set(1, 0, 50, "TX");
    store.Set(68, 0, 24, "3");
    store.Set(68, 0, 4, c.monthly);
    store.Set(81, 0, 5, "3");
    store.Set(80, 0, 4, c.monthly);
    testing::ErrorRecorder rec;
    Calculate(store);
    EXPECT_TRUE(rec.empty());
    EXPECT_EQ(store.Get(68, 0, 22), c.annual);
    EXPECT_EQ(store.Get(80, 0, 37), c.annual);
    EXPECT_EQ(store.Get(68, 0, 23), "TX");
    EXPECT_EQ(store.Get(68, 0, 25), "99,273.00");
    EXPECT_EQ(store.Get(68, 0, 26) == "X", c.belowMedian122A) << c.monthly;
    EXPECT_EQ(store.Get(68, 0, 27) == "X", !c.belowMedian122A) << c.monthly;
    EXPECT_EQ(store.Get(67, 0, 9) == "X", c.belowMedian122A) << c.monthly;
    EXPECT_EQ(store.Get(67, 0, 10) == "X", !c.belowMedian122A) << c.monthly;
    EXPECT_EQ(store.Get(79, 0, 9) == "X", c.median122C) << c.monthly;
    EXPECT_EQ(store.Get(79, 0, 10) == "X", !c.median122C) << c.monthly;
    EXPECT_EQ(store.Get(79, 0, 11) == "X", c.threeYears) << c.monthly;
    EXPECT_EQ(store.Get(79, 0, 12) == "X", !c.threeYears) << c.monthly;
  }
}

TEST_F(MeansTestStepsTest, IncomeLinesAndTheSupplementExemption) {
  // Debtor 1's 1,000 less 300 gives 700.00 on p67[26] and p67[30]. Adding the 50 gives 750.00 on
  // p68[18], and Debtor 2's 25 makes 775.00 a month, which is 9,300.00 a year on p68[22].
  store_.Set(67, 0, 24, "1,000");  // gross business income, Debtor 1
  store_.Set(67, 0, 25, "300");
  store_.Set(67, 0, 20, "50");
  store_.Set(68, 0, 5, "25");  // Debtor 2
  Calculate(store_);
  EXPECT_EQ(store_.Get(67, 0, 26), "700.00");
  EXPECT_EQ(store_.Get(67, 0, 30), "700.00");
  EXPECT_EQ(store_.Get(68, 0, 18), "750.00");
  EXPECT_EQ(store_.Get(68, 0, 19), "25.00");
  EXPECT_EQ(store_.Get(68, 0, 22), "9,300.00");
  EXPECT_EQ(store_.Get(70, 0, 12), "775.00");
  EXPECT_EQ(store_.Get(67, 0, 11), "");

  // Checking p69[19] makes the next Calculate mark p67[11] and blank the income lines on pages 67
  // and 68, user-typed entries as well as results.
  store_.Set(69, 0, 19, "X");
  Calculate(store_);
  EXPECT_EQ(store_.Get(67, 0, 11), "X");
  for (int f : {9, 10, 20, 24, 26, 30}) EXPECT_EQ(store_.Get(67, 0, f), "") << f;
  for (int f : {5, 18, 20, 22, 25, 26}) EXPECT_EQ(store_.Get(68, 0, f), "") << f;
}

// The presumption test on D = p77[21], run as the step of page 78.
TEST_F(MeansTestStepsTest, PresumptionBands) {
  // Thresholds come from the folder in use: 7,475 and 12,475 for the fixture, 10,275 and 17,150
  // for the shipped figures. Below the low one there is never a presumption, and above the high
  // one there always is. Between them it holds only when 25 % of the nonpriority total p49[15]
  // (40,000.00 × 0.25 = 10,000.00) is not more than D.
  enum Band { kBelow, kMiddle, kAbove };
  struct Case {
    std::filesystem::path folder;
    std::string disposable;
    Band band;
    bool presumed;
  };
  const std::vector<Case> cases = {
      {kBuiltInFixture, "7,474.99", kBelow, false},
      {kBuiltInFixture, "7,475.00", kMiddle, false},  // 25 % of 40,000 is more than D
      {kBuiltInFixture, "10,000.00", kMiddle, true},  // 10,000.00 is not more than D
      {kBuiltInFixture, "12,475.00", kMiddle, true},
      {kBuiltInFixture, "12,475.01", kAbove, true},
      {kShipped, "10,274.99", kBelow, false},
      {kShipped, "10,275.00", kMiddle, true},  // 10,000.00 is not more than D
      {kShipped, "17,150.00", kMiddle, true},
      {kShipped, "17,150.01", kAbove, true},
  };
  for (const auto& c : cases) {
    // The folder is switched inside the loop; TearDown still restores the one in use before the
    // test.
    SetMeansTestFolder(c.folder);
    TAnswer store;
    store.Set(49, 0, 15, "40,000.00");
    // A stale value on p78[5] shows that the step blanks page 78 fields 4 to 8 whenever D is not
    // in the middle band.
    store.Set(78, 0, 5, "stale");
    store.Set(77, 0, 21, c.disposable);
    RunStep(store, 78, 0);
    const std::string at = c.folder.filename().string() + " " + c.disposable;
    EXPECT_EQ(store.Get(77, 0, 22) == "X", c.band == kBelow) << at;
    EXPECT_EQ(store.Get(77, 0, 24) == "X", c.band == kMiddle) << at;
    EXPECT_EQ(store.Get(77, 0, 23) == "X", c.band == kAbove) << at;
    EXPECT_EQ(store.Get(70, 0, 10) == "X", c.presumed) << at;
    EXPECT_EQ(store.Get(70, 0, 9) == "X", !c.presumed) << at;
    if (c.band == kMiddle) {
      EXPECT_EQ(store.Get(78, 0, 6), "10,000.00") << at;
      EXPECT_EQ(store.Get(78, 0, 7) == "X", !c.presumed) << at;
      EXPECT_EQ(store.Get(78, 0, 8) == "X", c.presumed) << at;
    } else {
      for (int f = 4; f <= 8; ++f) EXPECT_EQ(store.Get(78, 0, f), "") << at << " " << f;
    }
  }
}

// With p78[4] marked overridden, its 60,000.00 is used in place of p49[15]. A quarter of it is
// 15,000.00, which is more than D = 12,000.00, so p78[7] and p70[9] show no presumption.
TEST_F(MeansTestStepsTest, OverriddenNonpriorityTotalDecidesTheMiddleBand) {
  store_.Set(49, 0, 15, "40,000.00");
  store_.Set(78, 0, 4, "60,000.00");
  store_.SetOvRide(78, 0, 4, true);
  store_.Set(77, 0, 21, "12,000.00");
  RunStep(store_, 78, 0);
  EXPECT_EQ(store_.Get(78, 0, 6), "15,000.00");
  EXPECT_EQ(store_.Get(78, 0, 7), "X");
  EXPECT_EQ(store_.Get(70, 0, 9), "X");
}

// Harris County, TX, 1 person: 660 insurance and operating, 1,493 mortgage or rent.
TEST_F(MeansTestStepsTest, HousingNeverBelowZero) {
  struct Case {
    std::string payment;
    std::string net;
  };
  // A payment of 1,600.00 against the 1,493.00 allowance would leave a negative net, which is
  // shown as 0.00. A payment of 1,000.00 leaves 493.00. Form 122C-2 must show the same net on
  // p83[25].
  for (const auto& c : std::vector<Case>{{"1,600.00", "0.00"}, {"1,000.00", "493.00"}}) {
    TAnswer store;
    store.Set(1, 0, 50, "TX");
    store.Set(71, 0, 4, "1");
    store.Set(72, 0, 4, "Harris");
    store.Set(72, 0, 8, c.payment);
    store.Set(82, 0, 10, "1");
    store.Set(83, 0, 14, "harris");
    store.Set(83, 0, 18, c.payment);
    testing::ErrorRecorder rec;
    Calculate(store);
    EXPECT_TRUE(rec.empty());
    EXPECT_EQ(store.Get(72, 0, 5), "660.00");
    EXPECT_EQ(store.Get(72, 0, 6), "1,493.00");
    EXPECT_EQ(store.Get(72, 0, 15), c.net) << c.payment;
    EXPECT_EQ(store.Get(72, 0, 16), c.net) << c.payment;
    EXPECT_EQ(store.Get(83, 0, 15), "660.00");
    EXPECT_EQ(store.Get(83, 0, 25), c.net) << c.payment;
    // Both forms take the one-person national standard, 639.
    EXPECT_EQ(store.Get(71, 0, 5), "639.00");
    EXPECT_EQ(store.Get(82, 0, 11), "639.00");
  }
}

// Harris County, TX: 279 / 558 for 1 / 2 vehicles, 189 public transportation.
TEST_F(MeansTestStepsTest, VehiclesAndPublicTransportation) {
  struct Case {
    int vehicles;
    std::string operating;
    bool secondVehicle;
  };
  // One vehicle gives 279.00 in operating costs and two give 558.00. The ownership figure 485 less
  // the first vehicle's payment of 100 is 385.00 on both forms.
  const std::vector<Case> cases = {{1, "279.00", false}, {2, "558.00", true}};
  for (const auto& c : cases) {
    TAnswer store;
    store.Set(1, 0, 50, "TX");
    store.Set(72, 0, 4, "Harris");
    store.Set(83, 0, 14, "Harris");
    store.Set(72, 0, c.vehicles == 1 ? 21 : 22, "X");
    store.Set(84, 0, c.vehicles == 1 ? 5 : 6, "X");
    store.Set(72, 0, 26, "X");
    store.Set(84, 0, 32, "X");  // the public-transportation box of Form 122C-2
    // Both vehicles described, with payments; stale results on the second vehicle's lines.
    for (int f : {4, 15}) store.Set(73, 0, f, "Car");
    store.Set(73, 0, 8, "100");
    store.Set(73, 0, 19, "600");
    for (int f : {17, 22, 23, 24, 25}) store.Set(73, 0, f, "9");
    for (int f : {8, 19}) store.Set(84, 0, f, "Car");
    store.Set(84, 0, 12, "100");
    store.Set(84, 0, 23, "600");
    for (int f : {21, 26, 27, 28, 29}) store.Set(84, 0, f, "9");
    Calculate(store);
    EXPECT_EQ(store.Get(72, 0, 23), c.operating);
    EXPECT_EQ(store.Get(73, 0, 6), "485");
    EXPECT_EQ(store.Get(73, 0, 14), "385.00");
    EXPECT_EQ(store.Get(73, 0, 26), "189.00");
    EXPECT_EQ(store.Get(84, 0, 7), c.operating);
    EXPECT_EQ(store.Get(84, 0, 10), "485");
    EXPECT_EQ(store.Get(84, 0, 18), "385.00");
    EXPECT_EQ(store.Get(84, 0, 30), "189.00");
    // With two vehicles, the second one's 485 less its 600 payment stops at 0.00. With one
    // vehicle, the values stored on the second vehicle's lines are blanked, though they were set
    // before the run.
    if (c.secondVehicle) {
      EXPECT_EQ(store.Get(73, 0, 17), "485");
      EXPECT_EQ(store.Get(73, 0, 24), "0.00");  // 485 - 600, not below 0
      EXPECT_EQ(store.Get(84, 0, 21), "485");
      EXPECT_EQ(store.Get(84, 0, 28), "0.00");
    } else {
      for (int f : {17, 22, 23, 24, 25}) EXPECT_EQ(store.Get(73, 0, f), "") << f;
      for (int f : {21, 26, 27, 28, 29}) EXPECT_EQ(store.Get(84, 0, f), "") << f;
    }
  }
}

// Checking the no-vehicle boxes p72[20] and p84[4] blanks the operating, ownership and
// public-transportation results of both forms, including values left from an earlier run.
TEST_F(MeansTestStepsTest, NoVehicleAndNoPublicTransportationBox) {
  store_.Set(1, 0, 50, "TX");
  store_.Set(72, 0, 20, "X");
  store_.Set(84, 0, 4, "X");
  store_.Set(72, 0, 23, "9");
  for (int f : {6, 14, 22, 23, 24, 25, 26}) store_.Set(73, 0, f, "9");
  for (int f : {7, 10, 16, 21, 27, 30}) store_.Set(84, 0, f, "9");
  Calculate(store_);
  EXPECT_EQ(store_.Get(72, 0, 23), "");
  for (int f : {6, 14, 22, 23, 24, 25, 26}) EXPECT_EQ(store_.Get(73, 0, f), "") << f;
  for (int f : {7, 10, 16, 21, 27, 30}) EXPECT_EQ(store_.Get(84, 0, f), "") << f;
}

// With the shipped figures, ownership is 703 and one vehicle in Harris gets 361.00. The 2 on
// p83[5] turns 90.00 on p83[4] into 180.00 on p83[7].
TEST_F(MeansTestStepsTest, ShippedVehicleOwnershipFigure) {
  SetMeansTestFolder(kShipped);
  store_.Set(1, 0, 50, "TX");
  store_.Set(72, 0, 4, "Harris");
  store_.Set(72, 0, 21, "X");
  store_.Set(73, 0, 4, "Car");
  store_.Set(83, 0, 14, "Harris");
  store_.Set(84, 0, 5, "X");
  store_.Set(84, 0, 8, "Car");
  store_.Set(83, 0, 5, "2");
  Calculate(store_);
  EXPECT_EQ(store_.Get(73, 0, 6), "703");
  EXPECT_EQ(store_.Get(72, 0, 23), "361.00");
  EXPECT_EQ(store_.Get(84, 0, 10), "703");
  EXPECT_EQ(store_.Get(83, 0, 4), "90.00");
  EXPECT_EQ(store_.Get(83, 0, 7), "180.00");
}

// The store's multiplier is a percentage of the 1,000 on p77[6] and p87[24]: 10 gives 100.00 and
// 5.5 gives 55.00. Its text drops a zero fraction, so 10 prints as "10" and 0 as "0".
TEST_F(MeansTestStepsTest, DistrictMultiplier) {
  struct Case {
    double multiplier;
    std::string text, expense;
  };
  for (const auto& c :
       std::vector<Case>{{0, "0", "0.00"}, {10, "10", "100.00"}, {5.5, "5.5", "55.00"}}) {
    TAnswer store;
    store.DistrictMultiplier = c.multiplier;
    store.Set(77, 0, 6, "1,000");
    store.Set(87, 0, 24, "1,000");
    Calculate(store);
    EXPECT_EQ(store.Get(77, 0, 7), c.text);
    EXPECT_EQ(store.Get(77, 0, 9), c.expense);
    EXPECT_EQ(store.Get(87, 0, 25), c.text);
    EXPECT_EQ(store.Get(87, 0, 27), c.expense);
  }
}

TEST_F(MeansTestStepsTest, DisposableIncomeChain) {
  // 122A-2: income 3,000 a month, national standards for 2 (1,132), 2 persons under 65 (98).
  store_.Set(68, 0, 4, "3,000");
  store_.Set(71, 0, 4, "2");
  store_.Set(71, 0, 7, "2");
  store_.Set(76, 0, 42, "600");  // past-due priority claims: 10 a month
  // 122C-1/2: income 3,000, payroll deductions 500 on 122C-2 page 4.
  store_.Set(80, 0, 4, "3,000");
  store_.Set(85, 0, 4, "500");
  Calculate(store_);
  // The 1,132 national standard plus 98 health care (2 × 49) is 1,230.00. The 600 of past-due
  // claims over 60 months adds 10.00, making 1,240.00. That leaves 3,000 - 1,240 = 1,760.00 a
  // month, or 105,600.00 over 60 months, which is above the high threshold. On Form 122C-2, 3,000
  // less the 500 of deductions leaves 2,500.00.
  EXPECT_EQ(store_.Get(71, 0, 15), "98.00");
  EXPECT_EQ(store_.Get(74, 0, 12), "1,230.00");
  EXPECT_EQ(store_.Get(76, 0, 43), "10.00");
  EXPECT_EQ(store_.Get(77, 0, 15), "1,240.00");
  EXPECT_EQ(store_.Get(77, 0, 19), "1,760.00");
  EXPECT_EQ(store_.Get(77, 0, 21), "105,600.00");
  EXPECT_EQ(store_.Get(77, 0, 23), "X");
  EXPECT_EQ(store_.Get(70, 0, 10), "X");
  // No vehicle described on Form 122C-2: no ownership allowance.
  EXPECT_EQ(store_.Get(84, 0, 10), "");
  EXPECT_EQ(store_.Get(84, 0, 21), "");
  EXPECT_EQ(store_.Get(85, 0, 12), "500.00");
  EXPECT_EQ(store_.Get(87, 0, 33), "500.00");
  EXPECT_EQ(store_.Get(88, 0, 4), "3,000.00");
  EXPECT_EQ(store_.Get(88, 0, 18), "2,500.00");
}

// Runs QuikCalc on page 68 twice with a three-letter state. Code 2102 must come on each run, not
// only the first, and the median must be written as 0.00 both times.
TEST_F(MeansTestStepsTest, LongStateReports2102AtEveryRun) {
  store_.Set(1, 0, 50, "TEX");
  store_.Set(68, 0, 24, "2");
  for (int run = 0; run < 2; ++run) {
    testing::ErrorRecorder rec;
    QuikCalc(store_, 68);
    EXPECT_EQ(rec.codes(), std::vector<int>{2102});
    EXPECT_EQ(store_.Get(68, 0, 25), "0.00");
  }
}

// tessaly-cli calc reads the means-test files of the installation's data folder (--data).
TEST(MeansTestCli, CalcUsesTheDataFolder) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir / "data/MeansTest");
  // The file's single line lists the figures before the state, and 3 persons picks the third
  // figure, 30.
  testing::WriteBytes(dir / "data/MeansTest/median_income.txt", "10 20 30 40 TX\n");
  TAnswer store;
  store.Set(1, 0, 50, "TX");
  store.Set(68, 0, 24, "3");
  ASSERT_TRUE(WriteClientFile(store, dir / "case.tsy"));
  // The paths are wrapped in single quotes for the shell. The case file is written first and read
  // back afterwards, so the check sees what the tool saved.
  const auto r = testing::RunCommand(std::string("'") + TESSALY_CLI + "' --home '" +
                                     dir.path().string() + "' --data '" + (dir / "data").string() +
                                     "' calc '" + (dir / "case.tsy").string() + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  TAnswer calculated;
  ASSERT_TRUE(ReadClientFile(calculated, dir / "case.tsy"));
  EXPECT_EQ(calculated.Get(68, 0, 25), "30.00");
}

}  // namespace
}  // namespace tessaly
