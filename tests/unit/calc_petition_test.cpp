// The petition (Form 101, 101A/B), fee applications (103A/B), Form 121, Form 423 and Form 2030
// steps, run through the calculation drivers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calc_driver.h"
#include "calc/override_groups.h"
#include "case/answer_store.h"
#include "support/error_recorder.h"

namespace tessaly {
namespace {

using testing::ErrorRecorder;

// Page type 5 holds the estimate boxes, signatures and dates checked below.
constexpr int kEstimates = 5;  // Form 101 page 6

// Debtor 1's first, middle and last names and suffix on page 0; the signatures built from them
// read "/S/ John Q Public Jr".
void SetPetitionNames(TAnswer& store) {
  store.Set(0, 0, 8, "John");
  store.Set(0, 0, 9, "Q");
  store.Set(0, 0, 10, "Public");
  store.Set(0, 0, 11, "Jr");
}

// The estimate boxes ticked on Form 101 page 6 among first..last.
std::vector<int> TickedBoxes(const TAnswer& store, int first, int last) {
  // Only the exact text "X" counts as a tick.
  std::vector<int> out;
  for (int f = first; f <= last; ++f)
    if (store.Get(kEstimates, 0, f) == "X") out.push_back(f);
  return out;
}

// Every creditor name field of Schedules D and E/F, continuation pages 1..39 included.
struct Slot {
  int type, cont, field;
};
// Slots are listed by page type, then page, then field. Types without continuation pages use page
// 0 only; the others use pages 1 to kMaxContinuation. That is 7 fields plus 22 per continuation
// page, so 7 + 22 × 39 = 865.
std::vector<Slot> CreditorSlots() {
  struct Row {
    int type;
    bool continuation;
    std::vector<int> fields;
  };
  const Row rows[] = {{28, false, {11, 40}},
                      {29, true, {5, 35, 65}},
                      {30, true, {5, 18, 31, 44, 57, 70}},
                      {31, false, {12, 42}},
                      {32, true, {5, 36, 67}},
                      {33, false, {6, 34, 62}},
                      {34, true, {5, 34, 63}},
                      {35, true, {4, 18, 32, 46, 60, 74, 88}}};
  std::vector<Slot> slots;
  for (const auto& row : rows) {
    // The bounds pick either page 0 alone or pages 1 through kMaxContinuation.
    for (int k = row.continuation ? 1 : 0; k <= (row.continuation ? kMaxContinuation : 0); ++k)
      for (int f : row.fields) slots.push_back({row.type, k, f});
  }
  return slots;
}

// A store with n distinct creditor names, all continuation pages counted.
void FillCreditors(TAnswer& store, int n) {
  // Types 28, 31 and 33 have no continuation pages, so only the other five get a page count.
  // Setting the count to the maximum makes every slot counted. slots.at throws if n is above the
  // slot total.
  for (int t : {29, 30, 32, 34, 35}) store.SetPgCt(t, kMaxContinuation);
  const auto slots = CreditorSlots();
  for (int i = 0; i < n; ++i)
    store.Set(slots.at(i).type, slots.at(i).cont, slots.at(i).field,
              "Creditor " + std::to_string(i));
}

// Distinct names tick one box: 1–49 gives 13, 50–99 gives 14, 100–199 gives 15, and 200 or more
// gives 16. Zero names tick nothing. Every box starts ticked, so the calculation must clear the
// stale ticks.
TEST(CalcPetitionEstimates, CreditorCountTicksItsRange) {
  struct Case {
    int names;
    std::vector<int> ticked;
  };
  const int most = static_cast<int>(CreditorSlots().size());  // 865: 1,000 is out of reach
  for (const Case& c : std::vector<Case>{{0, {}},
                                         {1, {13}},
                                         {49, {13}},
                                         {50, {14}},
                                         {99, {14}},
                                         {100, {15}},
                                         {199, {15}},
                                         {200, {16}},
                                         {most, {16}}}) {
    TAnswer store;
    for (int f = 13; f <= 22; ++f) store.Set(kEstimates, 0, f, "X");  // stale ticks
    FillCreditors(store, c.names);
    ErrorRecorder rec;
    // Only page 5 is recalculated; it reads the schedules directly.
    QuikCalc(store, kEstimates);
    EXPECT_EQ(TickedBoxes(store, 13, 22), c.ticked) << c.names << " names";
    EXPECT_TRUE(rec.empty());
  }
}

// Two names that match apart from letter case, ASCII or Latin-1, count once: 1 + 48 = 49 gives box
// 13, while two different names give 50 and box 14. Names on Schedules G and H, or past a page
// count, give zero names and no tick.
TEST(CalcPetitionEstimates, NamesDifferingInCaseCountOnceAndOnlyScheduleDAndEFCount) {
  struct Case {
    const char* what;
    std::vector<Slot> names;
    std::vector<std::string> texts;
    int extraDistinct;  // further distinct names, to land next to the 49/50 boundary
    std::vector<int> ticked;
  };
  const std::vector<Case> cases = {
      {"ASCII case", {{28, 0, 11}, {31, 0, 12}}, {"ACME Bank", "acme bank"}, 48, {13}},
      {"Latin-1 case", {{33, 0, 6}, {29, 1, 5}}, {"ÉCLAIR Ñu", "éclair ñu"}, 48, {13}},
      {"different names", {{28, 0, 11}, {31, 0, 12}}, {"ACME Bank", "ACME Bank NA"}, 48, {14}},
      // Schedules G and H (and a continuation page past the page count) do not count.
      {"G, H and unused pages",
       {{37, 0, 10}, {38, 1, 10}, {39, 0, 10}, {40, 1, 10}, {29, 2, 5}},
       {"Landlord", "Lessor", "Co-signer", "Co-debtor", "Past the count"},
       0,
       {}},
  };
  for (const Case& c : cases) {
    TAnswer store;
    for (size_t i = 0; i < c.names.size(); ++i)
      store.Set(c.names[i].type, c.names[i].cont, c.names[i].field, c.texts[i]);
    // Each count of 1 makes page 1 of these types count but leaves p29 page 2 out.
    store.SetPgCt(29, 1);
    store.SetPgCt(38, 1);
    store.SetPgCt(40, 1);
    for (int i = 0; i < c.extraDistinct; ++i)
      store.Set(35, 1 + i / 7, 4 + 14 * (i % 7), "Other " + std::to_string(i));
    // A ceiling division: 48 names need (48 + 6) / 7 = 7 pages, and 0 names give 0 pages.
    store.SetPgCt(35, (c.extraDistinct + 6) / 7);
    QuikCalc(store, kEstimates);
    EXPECT_EQ(TickedBoxes(store, 13, 22), c.ticked) << c.what;
  }
}

// Amounts are cut to whole dollars before the range is chosen, so 50,000.99 stays in box 23 while
// 50,001.00 moves to 24. Empty text counts as zero and takes the first box. Over one billion, or a
// negative amount, ticks no box on that line.
TEST(CalcPetitionEstimates, AssetsAndLiabilitiesTickTheirRangeAfterTruncation) {
  struct Case {
    const char* assets;       // p17[28], the real estate total of Schedule A/B
    const char* liabilities;  // p28[69], the secured claims of Schedule D's first page
    std::vector<int> assetBox, liabilityBox;
  };
  const std::vector<Case> cases = {
      {"", "", {23}, {35}},
      {"50,000.99", "50,000.99", {23}, {35}},
      {"50,001.00", "50,001.00", {24}, {36}},
      {"100,000.99", "500,000.00", {24}, {37}},
      {"1,000,000.00", "1,000,001.00", {26}, {39}},
      {"500,000,000.50", "500,000,001.00", {30}, {43}},
      {"1,000,000,000.99", "1,000,000,000.00", {31}, {43}},
      {"1,000,000,001.00", "5,000,000,000.00", {}, {}},
      {"-5.00", "-100.00", {}, {}},
  };
  for (const Case& c : cases) {
    TAnswer store;
    // Both lines start fully ticked, so every box the result does not name must be cleared.
    for (int f = 23; f <= 47; ++f)
      if (f != 44) store.Set(kEstimates, 0, f, "X");  // stale ticks (44 is no box)
    store.Set(17, 0, 28, c.assets);
    store.Set(28, 0, 69, c.liabilities);
    ErrorRecorder rec;
    QuikCalc(store, kEstimates);
    EXPECT_EQ(TickedBoxes(store, 23, 34), c.assetBox) << c.assets;
    EXPECT_EQ(TickedBoxes(store, 35, 47), c.liabilityBox) << c.liabilities;
    EXPECT_TRUE(rec.empty());
  }
}

// Assets sum to 50,000.99, which gives box 23. The 13 owed slots at 5,000 each, 65,000 in all,
// give box 36. Raising one asset by 0.01 to 50,001.00 moves the assets to box 24.
TEST(CalcPetitionEstimates, TotalsAddEveryScheduleAndTheCountedContinuationPages) {
  TAnswer store;
  // Assets: 10,000.00 + 5,000.00 + 7,000.00 + 8,000.00 + 9,000.00 + 6,000.00 + 5,000.99.
  store.Set(17, 0, 28, "10,000.00");
  store.Set(18, 0, 52, "5,000.00");
  store.Set(19, 0, 40, "7,000.00");
  store.Set(23, 0, 32, "8,000.00");
  store.Set(24, 0, 43, "9,000.00");
  store.Set(25, 0, 20, "6,000.00");
  store.Set(25, 0, 27, "5,000.99");  // 50,000.99 in all: the first range
  // Liabilities: one amount of each field, 5,000.00 each, 16 fields = 80,000.00.
  store.SetPgCt(29, 1);
  store.SetPgCt(32, 1);
  store.SetPgCt(34, 1);
  const std::vector<Slot> owed = {{28, 0, 69}, {29, 1, 94}, {31, 0, 39}, {31, 0, 69}, {32, 1, 32},
                                  {32, 1, 63}, {32, 1, 94}, {33, 0, 33}, {33, 0, 61}, {33, 0, 89},
                                  {34, 1, 32}, {34, 1, 61}, {34, 1, 90}};
  for (const Slot& s : owed) store.Set(s.type, s.cont, s.field, "5,000.00");  // 65,000.00
  // Pages past the page count are not added: with them L would exceed 100,000.
  store.Set(29, 2, 94, "50,000.00");
  store.Set(32, 2, 32, "50,000.00");
  store.Set(34, 2, 90, "50,000.00");
  QuikCalc(store, kEstimates);
  EXPECT_EQ(TickedBoxes(store, 23, 34), std::vector<int>{23});
  EXPECT_EQ(TickedBoxes(store, 35, 47), std::vector<int>{36});

  store.Set(25, 0, 27, "5,001.00");  // 50,001.00
  QuikCalc(store, kEstimates);
  EXPECT_EQ(TickedBoxes(store, 23, 34), std::vector<int>{24});
}

// With no input there are zero creditors and zero amounts, so only the first asset box and the
// first liability box are ticked.
TEST(CalcPetitionEstimates, EmptyCaseTicksOnlyTheFirstAssetAndLiabilityBoxes) {
  TAnswer store;
  ErrorRecorder rec;
  Calculate(store);
  EXPECT_EQ(TickedBoxes(store, 13, 47), (std::vector<int>{23, 35}));
  EXPECT_TRUE(rec.empty());
}

// A user who overrides one box of an estimate line owns the whole line: the calculation keeps
// the line as the user left it (no tick at all included) until the line is released.
TEST(CalcPetitionEstimates, AnOverriddenLineStaysAsTheUserLeftItUntilReleased) {
  // In the cases, a flag on any box of a line keeps the user's ticks on that whole line, even when
  // the flagged box is itself unticked, as in the liabilities case. The other lines are computed
  // as usual, which for an empty case gives 23 and 35.
  struct Case {
    const char* what;
    int flagged;                 // the box whose override flag the user set
    std::vector<int> userTicks;  // what the user left ticked among 13..47
    std::vector<int> keptTicks;  // what the calculation then leaves ticked
  };
  const Case cases[] = {
      {"creditors: another range", 17, {17, 23, 35}, {17, 23, 35}},
      {"creditors: no tick at all", 20, {}, {23, 35}},
      {"assets: above one billion", 33, {33}, {33, 35}},
      {"liabilities: flag on an unticked box", 46, {36}, {23, 36}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TAnswer store;
    ErrorRecorder rec;
    for (int f = 13; f <= 47; ++f) store.Set(kEstimates, 0, f, "");
    for (int f : c.userTicks) store.Set(kEstimates, 0, f, "X");
    // OverrideGroupOf turns the one flagged box into its line's group, so the whole line is
    // flagged at once.
    SetGroupOverride(store, kEstimates, 0, OverrideGroupOf(kEstimates, c.flagged), true);
    Calculate(store);
    EXPECT_EQ(TickedBoxes(store, 13, 47), c.keptTicks);
    // Released, the line is computed again (an empty case: the first range of each line).
    SetGroupOverride(store, kEstimates, 0, OverrideGroupOf(kEstimates, c.flagged), false);
    Calculate(store);
    EXPECT_EQ(TickedBoxes(store, 13, 47), (std::vector<int>{23, 35}));
    EXPECT_TRUE(rec.empty());
  }
  // Field 44 is no box and field 48 holds a signature, so neither belongs to a group. The
  // liability line runs from 35 to 47 without 44, which makes 12 boxes.
  EXPECT_TRUE(OverrideGroupOf(kEstimates, 44).empty());  // no box of the form
  EXPECT_EQ(OverrideGroupOf(kEstimates, 45).size(), 12u);
  EXPECT_TRUE(OverrideGroupOf(kEstimates, 48).empty());
}

// The signature adds "/S/ " to the names, suffix included. Without a Debtor 2 the stale text is
// emptied. An override on [48] keeps the typed signature, while Debtor 2's signature uses the
// first name alone when no last name is given.
TEST(CalcPetitionEstimates, SignaturesHonourTheOverride) {
  TAnswer store;
  SetPetitionNames(store);
  store.Set(kEstimates, 0, 50, "stale");
  QuikCalc(store, kEstimates);
  EXPECT_EQ(store.Get(kEstimates, 0, 48), "/S/ John Q Public Jr");
  EXPECT_EQ(store.Get(kEstimates, 0, 50), "");  // no Debtor 2: the stale text is cleared

  store.Set(kEstimates, 0, 48, "/S/ J. Q. Public");
  store.SetOvRide(kEstimates, 0, 48, true);
  store.Set(0, 0, 26, "Mary");
  Calculate(store);
  EXPECT_EQ(store.Get(kEstimates, 0, 48), "/S/ J. Q. Public");
  EXPECT_EQ(store.Get(kEstimates, 0, 50), "/S/ Mary");
}

// The chapter boxes p0[3] and p0[6] are copied onto pages 2, 10 and 11. Signatures are built from
// p6[6] and the two debtors' names. The overridden p10[30] keeps "kept".
TEST(CalcPetition, ChapterBoxesAndSignatureCopies) {
  TAnswer store;
  SetPetitionNames(store);
  store.Set(0, 0, 3, "");
  store.Set(0, 0, 6, "X");
  store.Set(0, 0, 26, "Mary");
  store.Set(0, 0, 28, "Public");
  store.Set(6, 0, 5, "1/5/2024");
  store.Set(6, 0, 6, "Ann Lawyer");
  store.Set(10, 0, 30, "kept");
  store.SetOvRide(10, 0, 30, true);
  Calculate(store);
  struct Case {
    int type, field;
    std::string expected;
  };
  for (const Case& c : std::vector<Case>{{2, 4, ""},
                                         {2, 7, "X"},
                                         {10, 10, ""},
                                         {10, 13, "X"},
                                         {11, 9, ""},
                                         {11, 12, "X"},
                                         {6, 4, "/S/ Ann Lawyer"},
                                         {7, 11, "/S/ John Q Public Jr"},
                                         {7, 16, "/S/ Mary Public"},
                                         {10, 29, "/S/ Ann Lawyer"},
                                         {10, 30, "kept"}}) {
    EXPECT_EQ(store.Get(c.type, 0, c.field), c.expected) << c.type << "[" << c.field << "]";
  }
}

// Worked: 100 + 1,000.50 + 20.25 + 3.25 = 1,124.00, and the 99 in [16] is not added. For type 12,
// [17] is 2,000 + 500 = 2,500 and [19] is 2,500 − 3,000 = −500. A 99 typed into [17] is replaced
// by the computed 2,000, which gives −1,000.
TEST(CalcPetition, FeeApplicationTotals) {
  struct Input {
    int field;
    const char* text;
  };
  struct Case {
    int type;
    std::vector<Input> inputs;
    int field;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {10,
       {{14, "100.00"}, {18, "1,000.50"}, {20, "20.25"}, {22, "3.25"}, {16, "99"}},
       24,
       "1,124.00"},
      {11, {{15, "10.00"}, {17, "20.00"}, {19, "30.00"}, {21, "40.01"}, {16, "99"}}, 23, "100.01"},
      {12, {{15, "2,000.00"}, {16, "500.00"}, {18, "3,000.00"}}, 17, "2,500.00"},
      {12, {{15, "2,000.00"}, {16, "500.00"}, {18, "3,000.00"}}, 19, "-500.00"},
      {12, {{15, "2,000.00"}, {17, "99"}, {18, "3,000.00"}}, 19, "-1,000.00"},
      {15, {{11, "1.00"}, {13, "2.00"}, {15, "3.00"}, {17, "4.00"}, {12, "99"}}, 19, "10.00"},
      {15, {}, 19, "0.00"},
  };
  for (const Case& c : cases) {
    TAnswer store;
    for (const Input& in : c.inputs) store.Set(c.type, 0, in.field, in.text);
    ErrorRecorder rec;
    QuikCalc(store, c.type);
    EXPECT_EQ(store.Get(c.type, 0, c.field), c.expected) << c.type << "[" << c.field << "]";
    EXPECT_TRUE(rec.empty());
  }
}

// The size counts the user box and the spouse box as 1 each. The typed dependent count is added
// only when its box is ticked, so 1 + 1 + 3 = 5 and an unticked "4" is ignored. The second run
// must give the same size and leave field 13 unchanged.
TEST(CalcPetition, HouseholdSizeOf103B) {
  struct Case {
    bool you, spouse, dependents;
    const char* dependentCount;  // field 13
    std::string expected;
  };
  const std::vector<Case> cases = {
      {false, false, false, "", "0"}, {true, false, false, "", "1"}, {true, true, false, "4", "2"},
      {true, true, true, "3", "5"},   {true, false, true, "", "1"},  {false, false, true, "2", "2"},
  };
  for (const Case& c : cases) {
    TAnswer store;
    store.Set(12, 0, 10, c.you ? "X" : "");
    store.Set(12, 0, 11, c.spouse ? "X" : "");
    store.Set(12, 0, 12, c.dependents ? "X" : "");
    store.Set(12, 0, 13, c.dependentCount);
    ErrorRecorder rec;
    Calculate(store);
    EXPECT_EQ(store.Get(12, 0, 14), c.expected);
    Calculate(store);  // a second run gives the same size
    EXPECT_EQ(store.Get(12, 0, 14), c.expected);
    EXPECT_EQ(store.Get(12, 0, 13), c.dependentCount);
    EXPECT_TRUE(rec.empty());
  }
}

// Each source holds "v" plus its own field index, so a wrong copy shows its origin. Some targets
// join two fields with a space, and [85] is the signature built from fields 8 to 11.
TEST(CalcOtherForms, Form121CopiesThePetition) {
  TAnswer store;
  for (int f = 0; f <= 43; ++f) store.Set(0, 0, f, "v" + std::to_string(f));
  QuikCalc(store, 66);
  struct Copy {
    int field;
    std::string expected;
  };
  std::vector<Copy> copies = {
      {0, "v0"},      {1, "v1"},  {2, "v2"},  {3, "v8"},      {4, "v9"},
      {5, "v10 v11"}, {6, "v26"}, {7, "v27"}, {8, "v28 v29"}, {85, "/S/ v8 v9 v10 v11"}};
  // There are four blocks of four: 14–17 from 18–21, 33–36 from 22–25, 52–55 from 36–39, and 71–74
  // from 40–43.
  for (int i = 0; i < 4; ++i) {
    copies.push_back({14 + i, "v" + std::to_string(18 + i)});
    copies.push_back({33 + i, "v" + std::to_string(22 + i)});
    copies.push_back({52 + i, "v" + std::to_string(36 + i)});
    copies.push_back({71 + i, "v" + std::to_string(40 + i)});
  }
  for (const Copy& c : copies) EXPECT_EQ(store.Get(66, 0, c.field), c.expected) << c.field;
}

// Page 0 of type 90 is Debtor 1's copy and page 1 is Debtor 2's. Each copy takes its date from
// p5[49] or p5[51] even without a Debtor 2. Once Mary Public is named, Debtor 2's copy is filled,
// and the overridden name on Debtor 1's copy stays.
TEST(CalcOtherForms, Form423ForEachDebtor) {
  TAnswer store;
  SetPetitionNames(store);
  store.Set(kEstimates, 0, 49, "2/1/2024");
  store.Set(kEstimates, 0, 51, "2/2/2024");
  QuikCalc(store, 90);
  struct Case {
    int debtor, field;
    std::string expected;
  };
  const std::vector<Case> single = {
      {0, 18, "/S/ John Q Public Jr"},
      {0, 19, "2/1/2024"},
      {0, 20, "John Q Public Jr"},
      {1, 18, ""},  // no Debtor 2: no signature
      {1, 19, "2/2/2024"},
      {1, 20, ""},
      {1, 2, "Public Jr"},  // the caption of Debtor 2's copy too
  };
  for (const Case& c : single)
    EXPECT_EQ(store.Get(90, c.debtor, c.field), c.expected) << c.debtor << "[" << c.field << "]";

  store.Set(0, 0, 26, "Mary");
  store.Set(0, 0, 28, "Public");
  store.Set(90, 0, 20, "John Public");
  store.SetOvRide(90, 0, 20, true);
  Calculate(store);
  EXPECT_EQ(store.Get(90, 1, 18), "/S/ Mary Public");
  EXPECT_EQ(store.Get(90, 1, 20), "Mary Public");
  EXPECT_EQ(store.Get(90, 0, 20), "John Public");
}

// Only an exact "X" selects a chapter, so a lowercase "x" gives an empty result. When both boxes
// are ticked, chapter 7 wins, and with none the stale text is cleared.
TEST(CalcOtherForms, Form2030ChapterAndBalance) {
  struct Case {
    const char* chapter7;
    const char* chapter13;
    std::string expected;
  };
  for (const Case& c : std::vector<Case>{
           {"X", "", "7"}, {"", "X", "13"}, {"X", "X", "7"}, {"", "", ""}, {"x", "", ""}}) {
    TAnswer store;
    store.Set(0, 0, 3, c.chapter7);
    store.Set(0, 0, 6, c.chapter13);
    store.Set(95, 0, 4, "stale");
    QuikCalc(store, 95);
    EXPECT_EQ(store.Get(95, 0, 4), c.expected) << c.chapter7 << "/" << c.chapter13;
  }
}

// The debtor name here leaves out the suffix. The balance is 1,500.00 − 2,000.50 = −500.50. Page
// 96 takes the date from p5[49] and the attorney signature and firm from page 6.
TEST(CalcOtherForms, Form2030HeaderBalanceAndAttorney) {
  TAnswer store;
  SetPetitionNames(store);
  store.Set(0, 0, 0, "Northern");
  store.Set(0, 0, 1, "Texas");
  store.Set(0, 0, 2, "24-10001");
  store.Set(95, 0, 5, "1,500.00");
  store.Set(95, 0, 6, "2,000.50");
  store.Set(kEstimates, 0, 49, "2/1/2024");
  store.Set(6, 0, 6, "Ann Lawyer");
  store.Set(6, 0, 7, "Lawyer & Co");
  ErrorRecorder rec;
  Calculate(store);
  struct Case {
    int type, field;
    std::string expected;
  };
  for (const Case& c : std::vector<Case>{{95, 0, "Northern"},
                                         {95, 1, "Texas"},
                                         {95, 2, "John Q Public"},
                                         {95, 3, "24-10001"},
                                         {95, 7, "-500.50"},
                                         {96, 26, "2/1/2024"},
                                         {96, 27, "/S/ Ann Lawyer"},
                                         {96, 28, "Lawyer & Co"}})
    EXPECT_EQ(store.Get(c.type, 0, c.field), c.expected) << c.type << "[" << c.field << "]";
  EXPECT_TRUE(rec.empty());
}

}  // namespace
}  // namespace tessaly
