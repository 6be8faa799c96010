// Schedules I, J and J-2, the summary of schedules and the Chapter 13 plan pages, run through
// the calculation chain as the program runs it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/calc_driver.h"
#include "case/answer_store.h"
#include "support/error_recorder.h"

namespace tessaly {
namespace {

// One field of the case: its page type, the continuation page it sits on (0 for a form's own
// page), the field index and the text it holds.
struct Cell {
  int type;
  int cont;
  int field;
  std::string text;
  bool overridden = false;  // given cells only: the user overrode the field
};

// One scenario for RunCase: cells to store, cells to check afterwards, page counts to set first,
// and which calculation to run.
struct Case {
  std::string name;
  std::vector<Cell> given;
  std::vector<Cell> expected;
  std::vector<std::pair<int, int>> pageCounts = {};  // page type, continuation pages
  int quikCalcType = -1;  // -1: the full chain; else the quick run of that page type
};

// Builds a fresh TAnswer for the case, runs it and checks each expected cell as exact text, so
// formatting such as the thousands comma and two decimals is part of what is tested.
void RunCase(const Case& c) {
  SCOPED_TRACE(c.name);
  testing::ErrorRecorder rec;
  TAnswer s;
  // Page counts decide which continuation pages are read; cells on pages past the count are left
  // out of totals, as several cases below show.
  for (const auto& [type, count] : c.pageCounts) s.SetPgCt(type, count);
  for (const Cell& g : c.given) {
    s.Set(g.type, g.cont, g.field, g.text);
    // The flag is set after the text, so the stored text is what the calculation must leave in
    // place.
    if (g.overridden) s.SetOvRide(g.type, g.cont, g.field, true);
  }
  // A negative type runs the whole chain; otherwise only the named page type is recalculated.
  if (c.quikCalcType < 0)
    Calculate(s);
  else
    QuikCalc(s, c.quikCalcType);
  EXPECT_TRUE(rec.empty());
  for (const Cell& e : c.expected)
    EXPECT_EQ(s.Get(e.type, e.cont, e.field), e.text)
        << "page type " << e.type << " (" << e.cont << ") field " << e.field;
}

void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) RunCase(c);
}

// Worked: 3,000.00 + 500.50 = 3,500.50 in p41[32] and p42[4]; deductions 100 + 50 + 10 + 1 = 161,
// with the 500 in [12] left out, give 3,339.50; other income 200 + 4 + 2 + 7 = 213 gives 3,552.50;
// Debtor 2 is 2,000 − 325 + 150 = 1,825; the sum is 5,377.50, and adding 62.50 gives 5,440.00.
TEST(CalcIncomePlan, ScheduleIColumnsLeaveTheNamingTextsOut) {
  RunCases({
      {"both columns",
       {{41, 0, 30, "3,000.00"},
        {41, 0, 31, "500.50"},
        {41, 0, 33, "2,000.00"},
        // Debtor 1: deductions, with a number typed into the naming text [12].
        {42, 0, 5, "100.00"},
        {42, 0, 6, "50.00"},
        {42, 0, 11, "10.00"},
        {42, 0, 12, "500.00"},
        {42, 0, 13, "1.00"},
        // Debtor 1: other income, with numbers in the naming texts [21] and [24].
        {42, 0, 16, "200.00"},
        {42, 0, 20, "4.00"},
        {42, 0, 21, "700.00"},
        {42, 0, 22, "2.00"},
        {42, 0, 24, "900.00"},
        {42, 0, 25, "7.00"},
        // Debtor 2.
        {42, 0, 29, "300.00"},
        {42, 0, 36, "25.00"},
        {42, 0, 39, "100.00"},
        {42, 0, 46, "50.00"},
        {42, 0, 51, "62.50"}},
       {{41, 0, 32, "3,500.50"},
        {41, 0, 35, "2,000.00"},
        {42, 0, 4, "3,500.50"},
        {42, 0, 14, "161.00"},
        {42, 0, 15, "3,339.50"},
        {42, 0, 26, "213.00"},
        {42, 0, 27, "3,552.50"},
        {42, 0, 28, "2,000.00"},
        {42, 0, 37, "325.00"},
        {42, 0, 38, "1,675.00"},
        {42, 0, 47, "150.00"},
        {42, 0, 48, "1,825.00"},
        {42, 0, 49, "5,377.50"},
        {42, 0, 52, "5,440.00"}}},
      {"deductions above the wages",
       {{41, 0, 30, "100.00"}, {42, 0, 9, "250.00"}},
       {{42, 0, 15, "-150.00"}, {42, 0, 27, "-150.00"}, {42, 0, 52, "-150.00"}}},
  });
}

TEST(CalcIncomePlan, ScheduleJTakesTheJ2TotalInOneFullRun) {
  // Schedule J-2: 1,000 + 5 + 10 + 20 + 1 with a number typed into the naming text p47[8].
  const std::vector<Cell> j2 = {{46, 0, 41, "1,000.00"}, {46, 0, 45, "5.00"},  {47, 0, 4, "10.00"},
                                {47, 0, 8, "999.00"},    {47, 0, 38, "20.00"}, {48, 0, 5, "1.00"}};
  // Takes the case's own cells by value and appends the shared J-2 cells, so each case gets its
  // own list.
  auto with = [&](std::vector<Cell> more) {
    more.insert(more.end(), j2.begin(), j2.end());
    return more;
  };
  RunCases({
      {"net income",
       with({{41, 0, 30, "3,000.00"},
             {43, 0, 41, "800.00"},
             {44, 0, 9, "100.00"},
             {44, 0, 21, "555.00"},
             {44, 0, 32, "555.00"},
             {45, 0, 5, "4.00"}}),
       {{48, 0, 6, "1,036.00"},
        {45, 0, 6, "904.00"},
        {45, 0, 7, "1,036.00"},
        {45, 0, 8, "1,940.00"},
        {45, 0, 9, "3,000.00"},
        {45, 0, 10, "1,940.00"},
        {45, 0, 11, "1,060.00"}}},
      {"expenses above income",
       with({{41, 0, 30, "1,000.00"}, {44, 0, 38, "64.00"}}),
       {{45, 0, 6, "64.00"}, {45, 0, 8, "1,100.00"}, {45, 0, 11, "-100.00"}}},
  });
}

TEST(CalcIncomePlan, SummaryOfSchedulesCopiesAndTotals) {
  RunCases({
      {"page 1",
       {{25, 0, 28, "10,000.00"},
        {25, 0, 36, "2,500.00"},
        {25, 0, 37, "12,500.00"},
        {28, 0, 69, "100.00"},
        {29, 1, 94, "20.00"},
        {29, 2, 94, "3.00"},
        {29, 3, 94, "1,000.00"},  // beyond the page count
        {36, 0, 8, "50.00"},
        {36, 0, 13, "7.00"},
        {42, 0, 52, "4,000.00"},
        {45, 0, 8, "3,000.00"}},
       {{49, 0, 10, "10,000.00"},
        {49, 0, 11, "2,500.00"},
        {49, 0, 12, "12,500.00"},
        {49, 0, 13, "123.00"},
        {49, 0, 14, "50.00"},
        {49, 0, 15, "7.00"},
        {49, 0, 16, "180.00"},
        {49, 0, 17, "4,000.00"},
        {49, 0, 18, "3,000.00"}},
       {{29, 2}},
       49},
      {"page 2 claims by type",
       {{36, 0, 4, "1.00"},
        {36, 0, 5, "2.00"},
        {36, 0, 6, "4.00"},
        {36, 0, 9, "8.00"},
        {36, 0, 10, "16.00"},
        {36, 0, 11, "32.00"},
        {36, 0, 7, "1,000.00"},
        {36, 0, 12, "1,000.00"}},
       {{50, 0, 9, "1.00"},
        {50, 0, 10, "2.00"},
        {50, 0, 11, "4.00"},
        {50, 0, 12, "8.00"},
        {50, 0, 13, "16.00"},
        {50, 0, 14, "32.00"},
        {50, 0, 15, "63.00"}},
       {},
       50},
  });
}

// p50[8] keeps its typed text when neither chapter box is ticked. The chapter 7 box takes p68[20]
// and the chapter 13 box takes p80[35]. When both are ticked, the chapter 13 value wins.
TEST(CalcIncomePlan, SummaryCurrentMonthlyIncomeFollowsTheChapterBox) {
  const std::vector<Cell> incomes = {
      {50, 0, 8, "typed"}, {68, 0, 20, "1,500.00"}, {80, 0, 35, "2,500.00"}};
  auto with = [&](std::vector<Cell> boxes) {
    boxes.insert(boxes.end(), incomes.begin(), incomes.end());
    return boxes;
  };
  RunCases({
      {"no chapter box", with({{0, 0, 3, ""}}), {{50, 0, 8, "typed"}}, {}, 50},
      {"chapter 7", with({{0, 0, 3, "X"}}), {{50, 0, 8, "1,500.00"}}, {}, 50},
      {"chapter 13", with({{0, 0, 3, ""}, {0, 0, 6, "X"}}), {{50, 0, 8, "2,500.00"}}, {}, 50},
      {"both boxes", with({{0, 0, 3, "X"}, {0, 0, 6, "X"}}), {{50, 0, 8, "2,500.00"}}, {}, 50},
  });
}

// The name is first, middle and last joined by single spaces, with an empty part skipped and the
// suffix left off. The case number is copied too, and the stale text on p106 page 1 must be
// replaced.
TEST(CalcIncomePlan, PlanPagesNameTheDebtorWithoutSuffix) {
  struct NameCase {
    std::string first, middle, last, expected;
  };
  const std::vector<NameCase> names = {
      {"John", "", "Smith", "John Smith"},
      {"John", "Quincy", "Smith", "John Quincy Smith"},
      {"John", "Quincy", "", "John Quincy"},
  };
  std::vector<Case> cases;
  for (const NameCase& n : names) {
    const std::vector<Cell> given = {{0, 0, 8, n.first}, {0, 0, 9, n.middle}, {0, 0, 10, n.last},
                                     {0, 0, 11, "Jr."},  {0, 0, 2, "24-123"}, {106, 1, 0, "stale"}};
    cases.push_back({n.expected,
                     given,
                     {{98, 0, 0, n.expected},
                      {98, 0, 1, "24-123"},
                      {104, 0, 0, n.expected},
                      {106, 1, 0, n.expected},
                      {106, 1, 1, "24-123"}},
                     {{106, 1}}});
  }
  RunCases(cases);
}

// Each p106 page writes its own index in [2] and the page count, 3, in [3], except where a field
// is overridden. p110 has one page, so it reads 1 and 1. The overridden signature p6[4] is what
// p104[6] receives, and an override on the target p104[7] keeps the typed date instead of the
// p6[5] date.
TEST(CalcIncomePlan, PlanContinuationPagesNumberThemselves) {
  RunCases({
      {"three pages, two overridden numbers",
       {{106, 2, 2, "7", true},
        {106, 3, 3, "9", true},
        {6, 0, 4, "/S/ Ann Lawyer", true},
        {6, 0, 5, "1/2/2025"},
        {104, 0, 7, "typed date", true}},
       {{106, 1, 2, "1"},
        {106, 1, 3, "3"},
        {106, 2, 2, "7"},
        {106, 2, 3, "3"},
        {106, 3, 2, "3"},
        {106, 3, 3, "9"},
        {110, 1, 2, "1"},
        {110, 1, 3, "1"},
        {104, 0, 6, "/S/ Ann Lawyer"},
        {104, 0, 7, "typed date"}},
       {{106, 3}, {110, 1}}},
  });
}

// Section 3.1 is 100 + 50 + 10 + 1 + 2.50 = 163.50. Continuation rows 0 to 7 sit at fields 12 +
// 9·row, so row 7 is 75 and row 8 would be 84, which is outside the rows. The grand total [10]
// adds p105[9]: 163.50 + 5 = 168.50.
TEST(CalcIncomePlan, ExhibitAddsPlanItemsAndTheirContinuationRows) {
  RunCases({
      {"3.1 with two continuation pages",
       {{98, 0, 26, "100.00"},
        {98, 0, 35, "50.00"},
        {106, 1, 12, "10.00"},
        {106, 1, 75, "1.00"},      // row 7
        {106, 2, 21, "2.50"},      // row 1
        {106, 1, 13, "1,000.00"},  // between rows
        {106, 1, 84, "1,000.00"},  // row 8, beyond the eight rows
        {106, 3, 12, "1,000.00"},  // beyond the page count
        {105, 0, 9, "5.00"}},
       {{105, 0, 0, "163.50"}, {105, 0, 1, "0.00"}, {105, 0, 10, "168.50"}},
       {{106, 2}},
       105},
      {"3.4 with one plan amount",
       {{100, 0, 19, "7.00"}, {109, 1, 19, "1.00"}, {109, 1, 35, "2.00"}, {109, 1, 51, "1,000.00"}},
       {{105, 0, 3, "10.00"}, {105, 0, 10, "10.00"}},
       {{109, 1}},
       105},
      {"every other line",
       {{99, 0, 12, "1.00"},
        {99, 0, 21, "2.00"},
        {107, 1, 102, "4.00"},  // 3.2 row 10
        {99, 0, 31, "10.00"},
        {99, 0, 39, "20.00"},
        {108, 1, 67, "40.00"},  // 3.3 row 7
        {101, 0, 11, "100.00"},
        {101, 0, 13, "200.00"},
        {111, 1, 39, "400.00"},  // 4.5 row 17
        {102, 0, 9, "1.50"},
        {102, 0, 15, "2.50"},
        {112, 1, 57, "4.50"},  // 5.2 row 8
        {102, 0, 22, "0.10"},
        {102, 0, 27, "0.20"},
        {113, 1, 98, "0.40"},  // 5.3 row 18
        {103, 0, 10, "1,000.00"},
        {103, 0, 19, "2,000.00"},
        {114, 1, 75, "4,000.00"}},
       {{105, 0, 1, "7.00"},
        {105, 0, 2, "70.00"},
        {105, 0, 4, "700.00"},
        {105, 0, 6, "8.50"},
        {105, 0, 7, "0.70"},
        {105, 0, 8, "7,000.00"},
        {105, 0, 10, "7,786.20"}},
       {{107, 1}, {108, 1}, {111, 1}, {112, 1}, {113, 1}, {114, 1}},
       105},
  });
}

// The line takes the largest amount among the ticked choices: max(100, 150, 120) = 150 when all
// three are ticked. An unticked higher amount is ignored, and no tick gives 0.00. The "10" in
// field 17 is never a candidate. With nothing else filled, the grand total equals this line.
TEST(CalcIncomePlan, ExhibitNonpriorityLineTakesTheHighestTickedChoice) {
  struct ChoiceCase {
    std::string name, box1, box2, box3, expected;
  };
  const std::vector<ChoiceCase> choices = {
      {"first only", "X", "", "", "100.00"},
      {"second higher", "X", "X", "", "150.00"},
      {"second higher but unticked", "X", "", "", "100.00"},
      {"all three", "X", "X", "X", "150.00"},
      {"third only", "", "", "X", "120.00"},
      {"none", "", "", "", "0.00"},
  };
  std::vector<Case> cases;
  for (const ChoiceCase& c : choices)
    cases.push_back({c.name,
                     {{101, 0, 14, c.box1},
                      {101, 0, 15, "100.00"},
                      {101, 0, 16, c.box2},
                      {101, 0, 17, "10"},
                      {101, 0, 18, "150.00"},
                      {101, 0, 19, c.box3},
                      {101, 0, 20, "120.00"}},
                     {{105, 0, 5, c.expected}, {105, 0, 10, c.expected}},
                     {},
                     105});
  RunCases(cases);
}

// With no input, every listed total is written as "0.00" rather than left empty, and the full
// chain records no error.
TEST(CalcIncomePlan, EmptyCaseGivesZeroAmounts) {
  Case c{"empty case", {}, {}};
  for (int f : {32, 35}) c.expected.push_back({41, 0, f, "0.00"});
  for (int f : {4, 14, 15, 26, 27, 28, 37, 38, 47, 48, 49, 52})
    c.expected.push_back({42, 0, f, "0.00"});
  for (int f = 6; f <= 11; ++f) c.expected.push_back({45, 0, f, "0.00"});
  c.expected.push_back({48, 0, 6, "0.00"});
  for (int f : {13, 16, 17, 18}) c.expected.push_back({49, 0, f, "0.00"});
  c.expected.push_back({50, 0, 15, "0.00"});
  // The loop covers p105 fields 0 to 8 and 10.
  for (int f : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}) c.expected.push_back({105, 0, f, "0.00"});
  RunCase(c);
}

}  // namespace
}  // namespace tessaly
