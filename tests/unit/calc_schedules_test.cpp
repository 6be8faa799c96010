// Schedules A/B to H: part totals, creditor totals, the E/F summary and page numbering, run
// through the calculation chain as the program runs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calc_driver.h"
#include "case/answer_store.h"
#include "support/error_recorder.h"

namespace tessaly {
namespace {

// One expected answer: the page type, the continuation page index (0 for the main page), the field
// number and the exact text the field must hold after the run.
struct Expect {
  int type;
  int cont;
  int field;
  std::string text;
};

// Each mismatch is reported through the non-fatal EXPECT_EQ, so the whole list is checked. The
// message names the page type, continuation and field, which makes a wrong entry in a long table
// easy to find.
void ExpectAll(const TAnswer& s, const std::vector<Expect>& expected) {
  for (const Expect& e : expected)
    EXPECT_EQ(s.Get(e.type, e.cont, e.field), e.text)
        << "page type " << e.type << " (" << e.cont << ") field " << e.field;
}

TEST(CalcSchedules, EmptyCaseGivesZeroAmountsAndMinimalPageTotals) {
  // Checked after the run to show that calculating produced no error reports.
  testing::ErrorRecorder rec;
  TAnswer s;
  Calculate(s);
  EXPECT_TRUE(rec.empty());
  // With no continuation pages, each page count is its minimum. For example, the E/F total on
  // 31/72 is 3: one priority page, one nonpriority page and one summary page. The nonpriority page
  // number on 33/90 is 2, and Schedule D's total on 28/70 is 1.
  std::vector<Expect> expected = {
      {17, 0, 28, "0.00"}, {18, 0, 52, "0.00"}, {19, 0, 40, "0.00"}, {23, 0, 32, "0.00"},
      {24, 0, 43, "0.00"}, {28, 0, 69, "0.00"}, {31, 0, 41, "0.00"}, {31, 0, 71, "0.00"},
      {26, 0, 46, "1"},    {28, 0, 70, "1"},    {31, 0, 72, "3"},    {33, 0, 90, "2"},
      {33, 0, 91, "3"},    {36, 0, 14, "3"},    {36, 0, 15, "3"},    {37, 0, 47, "1"},
      {39, 0, 59, "1"},
  };
  // Fields 20 to 37 of page 25 must read 0.00, except fields 21 to 26, which this test does not
  // check.
  for (int f = 20; f <= 37; ++f)
    if (f < 21 || f > 26) expected.push_back({25, 0, f, "0.00"});
  // Every claim-summary amount from 36/4 through 36/13 starts at 0.00.
  for (int f = 4; f <= 13; ++f) expected.push_back({36, 0, f, "0.00"});
  ExpectAll(s, expected);
}

TEST(CalcSchedules, PropertyPartTotalsAddUpToAllProperty) {
  testing::ErrorRecorder rec;
  TAnswer s;
  s.Set(16, 0, 32, "100,000.00");
  s.Set(16, 0, 56, "50,000.00");
  s.Set(17, 0, 24, "0.50");  // real estate 150,000.50
  s.Set(17, 0, 42, "8,000.00");
  s.Set(18, 0, 51, "2,000.00");  // vehicles 10,000.00
  s.Set(19, 0, 39, "300.00");    // household 300.00
  s.Set(20, 0, 7, "10.00");
  s.Set(21, 0, 55, "20.00");
  s.Set(22, 0, 41, "30.00");
  s.Set(23, 0, 31, "40.00");  // financial 100.00
  s.Set(23, 0, 38, "1.00");
  s.Set(24, 0, 42, "2.00");  // business 3.00
  s.Set(24, 0, 49, "5.00");
  s.Set(25, 0, 19, "6.00");  // farm 11.00
  s.Set(25, 0, 26, "7.00");  // other 7.00
  Calculate(s);
  EXPECT_TRUE(rec.empty());
  // Worked totals: real estate is 100,000.00 + 50,000.00 + 0.50 = 150,000.50. The personal
  // property total on 25/35 is 10,000.00 + 300.00 + 100.00 + 3.00 + 11.00 + 7.00 = 10,421.00. The
  // grand total on 25/37 is 150,000.50 + 10,421.00 = 160,421.50.
  ExpectAll(s, {{17, 0, 28, "150,000.50"},
                {18, 0, 52, "10,000.00"},
                {19, 0, 40, "300.00"},
                {23, 0, 32, "100.00"},
                {24, 0, 43, "3.00"},
                {25, 0, 20, "11.00"},
                {25, 0, 27, "7.00"},
                {25, 0, 28, "150,000.50"},
                {25, 0, 33, "11.00"},
                {25, 0, 34, "7.00"},
                {25, 0, 35, "10,421.00"},
                {25, 0, 36, "10,421.00"},
                {25, 0, 37, "160,421.50"}});
}

TEST(CalcSchedules, OverriddenPartTotalsFlowAsTypedIntoTheGrandTotals) {
  TAnswer s;
  s.Set(18, 0, 15, "999.00");  // would give 999.00 without the override
  s.Set(18, 0, 52, "5000");
  // With the override flag set, the run leaves the field's text as typed. "5000" stays unformatted
  // and is copied unchanged to 25/29.
  s.SetOvRide(18, 0, 52, true);
  s.Set(25, 0, 24, "1.00");
  s.Set(25, 0, 27, "40.00");  // overridden Part 7 total feeds the copies on the same page
  s.SetOvRide(25, 0, 27, true);
  s.Set(17, 0, 24, "100.00");
  Calculate(s);
  Calculate(s);  // a second run keeps the typed values
  // 25/35 is 5000 + 40.00 = 5,040.00, and 25/37 adds the 100.00 real estate total to give
  // 5,140.00.
  ExpectAll(s, {{18, 0, 52, "5000"},
                {25, 0, 29, "5000"},
                {25, 0, 34, "40.00"},
                {25, 0, 35, "5,040.00"},
                {25, 0, 37, "5,140.00"}});
}

TEST(CalcSchedules, QuickRunOnPropertyPageRecomputesAllPropertyPagesOnly) {
  TAnswer s;
  s.Set(0, 0, 8, "Jane");
  s.Set(18, 0, 15, "10.00");
  s.Set(25, 0, 26, "1.00");
  // A quick run from page 18 covers property pages 16 to 25 only. Pages 26 and 49 stay empty,
  // which shows that no other schedule was calculated.
  QuikCalc(s, 18);
  // The debtor name on 0/8 is copied to field 0 of every property page.
  for (int t = 16; t <= 25; ++t) EXPECT_EQ(s.Get(t, 0, 0), "Jane") << "page type " << t;
  // 25/37 is the 10.00 vehicle total plus the 1.00 on 25/26, giving 11.00.
  ExpectAll(s, {{17, 0, 28, "0.00"},
                {18, 0, 52, "10.00"},
                {25, 0, 29, "10.00"},
                {25, 0, 37, "11.00"},
                {49, 0, 0, ""},
                {49, 0, 12, ""},
                {26, 0, 46, ""}});
}

TEST(CalcSchedules, SecuredGrandTotalOnlyOnTheLastContinuationPage) {
  testing::ErrorRecorder rec;
  TAnswer s;
  // Two continuation pages of type 29 and one of type 30 make Schedule D four pages long, so every
  // total-pages field reads 4.
  s.SetPgCt(29, 2);
  s.SetPgCt(30, 1);
  s.Set(28, 0, 37, "100.00");
  s.Set(28, 0, 66, "200.00");
  s.Set(29, 1, 31, "10.00");
  s.Set(29, 1, 61, "20.00");
  s.Set(29, 1, 91, "30.00");
  // The grand total field on a continuation page that is not the last one is cleared, so this
  // "stale" text must become empty.
  s.Set(29, 1, 95, "stale");
  s.Set(29, 2, 91, "1,000.00");
  Calculate(s);
  EXPECT_TRUE(rec.empty());
  // Each page total adds its own claims: 100 + 200 = 300 on page 28, and 10 + 20 + 30 = 60 on page
  // 29(1). The last page's grand total is 300 + 60 + 1,000 = 1,360.00.
  ExpectAll(s, {{28, 0, 69, "300.00"},
                {28, 0, 70, "4"},
                {29, 1, 94, "60.00"},
                {29, 1, 95, ""},
                {29, 1, 96, "2"},
                {29, 1, 97, "4"},
                {29, 2, 94, "1,000.00"},
                {29, 2, 95, "1,360.00"},
                {29, 2, 96, "3"},
                {29, 2, 97, "4"},
                {30, 1, 82, "4"},
                {30, 1, 83, "4"}});
}

TEST(CalcSchedules, NonpriorityPartIsTotalLessPriorityUnlessOverridden) {
  struct Case {
    int type;
    int cont;
    int total, priority, part;
    std::string totalText, priorityText;
    bool overridden;
    std::string expected;
  };
  // The part may go negative, as in 1,000 − 1,200 = −200.00. An empty priority amount counts as
  // zero, so 50.00 stays 50.00.
  const std::vector<Case> cases = {
      {31, 0, 39, 40, 41, "1,000.00", "1,200.00", false, "-200.00"},
      {31, 0, 69, 70, 71, "1,000.00", "400.00", false, "600.00"},
      {32, 1, 32, 33, 34, "50.00", "", false, "50.00"},
      {32, 1, 63, 64, 65, "3.00", "1.00", false, "2.00"},
      {32, 1, 94, 95, 96, "9.00", "4.00", false, "5.00"},
      // page 2's own flag: page 1's same field is computed, page 2's keeps the typed value
      {32, 2, 94, 95, 96, "9.00", "4.00", true, "typed"},
      {32, 2, 32, 33, 34, "7.00", "2.00", false, "5.00"},
  };
  TAnswer s;
  // Two continuation pages of type 32 reuse the same field numbers; only the continuation index
  // tells them apart.
  s.SetPgCt(32, 2);
  for (const Case& c : cases) {
    s.Set(c.type, c.cont, c.total, c.totalText);
    s.Set(c.type, c.cont, c.priority, c.priorityText);
    if (c.overridden) {
      s.Set(c.type, c.cont, c.part, "typed");
      s.SetOvRide(c.type, c.cont, c.part, true);
    }
  }
  Calculate(s);
  for (const Case& c : cases)
    EXPECT_EQ(s.Get(c.type, c.cont, c.part), c.expected)
        << "page type " << c.type << " (" << c.cont << ") field " << c.part;
}

TEST(CalcSchedules, PageNumbersFollowTheContinuationPageCounts) {
  TAnswer s;
  // Each count is how many continuation pages of that type the case has. Pages are numbered
  // through each schedule in type order, so the three type-35 pages are numbers 6 to 8 after pages
  // 31, 32(1), 32(2), 33 and 34(1).
  s.SetPgCt(27, 2);
  s.SetPgCt(32, 2);
  s.SetPgCt(34, 1);
  s.SetPgCt(35, 3);
  s.SetPgCt(38, 1);
  s.SetPgCt(40, 3);
  Calculate(s);
  ExpectAll(s, {// 106C: 1 + 2 pages
                {26, 0, 46, "3"},
                {27, 1, 124, "2"},
                {27, 2, 124, "3"},
                {27, 2, 125, "3"},
                // 106E/F: priority 1 + 2, nonpriority 1 + 1, others 3, summary 1 = 9 pages
                {31, 0, 72, "9"},
                {32, 1, 97, "2"},
                {32, 2, 97, "3"},
                {32, 2, 98, "9"},
                {33, 0, 90, "4"},
                {33, 0, 91, "9"},
                {34, 1, 91, "5"},
                {34, 1, 92, "9"},
                {35, 1, 102, "6"},
                {35, 3, 102, "8"},
                {35, 3, 103, "9"},
                {36, 0, 14, "9"},
                {36, 0, 15, "9"},
                // 106G: 1 + 1 pages; 106H: 1 + 3 pages
                {37, 0, 47, "2"},
                {38, 1, 68, "2"},
                {38, 1, 69, "2"},
                {39, 0, 59, "4"},
                {40, 1, 108, "2"},
                {40, 3, 108, "4"},
                {40, 3, 109, "4"}});
}

TEST(CalcSchedules, ClaimSummaryAddsEachClaimUnderEveryTickedType) {
  testing::ErrorRecorder rec;
  TAnswer s;
  // One page of type 32 and two of type 34. The claims on 34/2 are on the second continuation page
  // and those on 34/1 on the first.
  s.SetPgCt(32, 1);
  s.SetPgCt(34, 2);
  // Priority: first page claim 1 is domestic support and taxes; claim 2 is "other".
  s.Set(31, 0, 39, "100.00");
  s.Set(31, 0, 34, "X");
  s.Set(31, 0, 35, "X");
  s.Set(31, 0, 69, "20.00");
  s.Set(31, 0, 67, "X");
  s.Set(32, 1, 94, "3.00");  // continuation claim 3, taxes
  s.Set(32, 1, 90, "X");
  s.Set(32, 1, 63, "500.00");  // a box holding anything but "X" is not ticked
  s.Set(32, 1, 58, "x");
  // Nonpriority: first page claim 3 is a student loan and "other"; continuation page 2.
  s.Set(33, 0, 89, "40.00");
  s.Set(33, 0, 84, "X");
  s.Set(33, 0, 87, "X");
  s.Set(34, 2, 61, "5.00");  // separation agreement
  s.Set(34, 2, 57, "X");
  s.Set(34, 1, 90, "1.00");  // pension loan
  s.Set(34, 1, 87, "X");
  Calculate(s);
  EXPECT_TRUE(rec.empty());
  // A claim ticked under two types counts under both. Claim 1's 100.00 appears under 36/4 and
  // under 36/5 (100 + 3 = 103). So the priority total on 36/8 is 100 + 103 + 0 + 20 = 223.00, and
  // the nonpriority total is 40 + 5 + 1 + 40 = 86.00.
  ExpectAll(s, {{36, 0, 4, "100.00"},
                {36, 0, 5, "103.00"},
                {36, 0, 6, "0.00"},
                {36, 0, 7, "20.00"},
                {36, 0, 8, "223.00"},
                {36, 0, 9, "40.00"},
                {36, 0, 10, "5.00"},
                {36, 0, 11, "1.00"},
                {36, 0, 12, "40.00"},
                {36, 0, 13, "86.00"}});
}

TEST(CalcSchedules, ScheduleDColumnCIsTheClaimLessTheCollateral) {
  struct Case {
    int type;
    int cont;
    int block;  // the claim block's first field: claim +26, collateral +27, column C +28
    std::string claim, collateral, before;
    bool overridden;
    std::string expected;
  };
  // Column C is the claim less the collateral, floored at 0.00. With no claim, the field keeps its
  // prior text. A cent difference gives 1,234.56 − 0.56 = 1,234.00. The page 29(3) case lies
  // beyond the count of two, so nothing is written there.
  const std::vector<Case> cases = {
      {28, 0, 11, "150,000.00", "120,000.00", "", false, "30,000.00"},
      {28, 0, 40, "5,000.00", "8,000.00", "9.00", false, "0.00"},  // covered: never below 0
      {29, 1, 5, "2,392.00", "", "", false, "2,392.00"},           // no collateral
      {29, 1, 35, "", "500.00", "typed", false, "typed"},          // no claim: kept
      {29, 1, 65, "", "", "", false, ""},
      {29, 2, 5, "1,000.00", "1,000.00", "", false, "0.00"},
      {29, 2, 35, "700.00", "200.00", "typed", true, "typed"},  // overridden
      {29, 2, 65, "1,234.56", "0.56", "", false, "1,234.00"},
      {29, 3, 5, "1,000.00", "", "", false, ""},  // not a page of the case
  };
  testing::ErrorRecorder rec;
  TAnswer s;
  s.SetPgCt(29, 2);
  for (const Case& c : cases) {
    s.Set(c.type, c.cont, c.block + 26, c.claim);
    s.Set(c.type, c.cont, c.block + 27, c.collateral);
    s.Set(c.type, c.cont, c.block + 28, c.before);
    // The flag is set explicitly for every case, so only the one case marked true keeps its typed
    // column C.
    s.SetOvRide(c.type, c.cont, c.block + 28, c.overridden);
  }
  Calculate(s);
  for (const Case& c : cases)
    EXPECT_EQ(s.Get(c.type, c.cont, c.block + 28), c.expected)
        << "page type " << c.type << " (" << c.cont << ") block " << c.block;
  EXPECT_TRUE(rec.empty());
}

}  // namespace
}  // namespace tessaly
