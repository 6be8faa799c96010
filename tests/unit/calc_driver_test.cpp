// The calculation drivers and the header routines every step starts with.
#include "calc/calc_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "calc/calc_steps.h"
#include "calc/header_copies.h"
#include "calc/step_page.h"
#include "case/answer_store.h"
#include "services/busy_indicator.h"
#include "support/error_recorder.h"

namespace tessaly {
namespace {

void FillPetitionNames(TAnswer& s) {
  s.Set(0, 0, 0, "Northern District of Ohio");
  s.Set(0, 0, 1, "OH");
  s.Set(0, 0, 2, "26-10001");
  s.Set(0, 0, 8, "John");
  s.Set(0, 0, 9, "Q");
  s.Set(0, 0, 10, "Public");
  s.Set(0, 0, 11, "Jr.");
  s.Set(0, 0, 26, "Mary");
  s.Set(0, 0, 28, "Public");
  s.Set(5, 0, 49, "1/2/2026");
  s.Set(5, 0, 51, "1/3/2026");
}

TEST(CalcHeaders, DebtorHeaderAndCaseCaptionCopyThePetitionNames) {
  TAnswer s;
  FillPetitionNames(s);
  Calculate(s);
  // Debtor header: last name and suffix with a blank between them.
  const std::vector<std::string> header = {"John", "Q", "Public Jr.", "26-10001"};
  for (int type : {1, 17, 45, 89}) {
    for (int f = 0; f < 4; ++f) EXPECT_EQ(s.Get(type, 0, f), header[f]) << type << "/" << f;
  }
  // Case caption: last name and suffix with a blank between them; Debtor 2 as it is.
  const std::vector<std::string> caption = {
      "John", "Q",       "Public Jr.", "Mary", "", "Public", "Northern District of Ohio",
      "OH",   "26-10001"};
  for (int type : {8, 26, 49, 97}) {
    for (int f = 0; f < 9; ++f) EXPECT_EQ(s.Get(type, 0, f), caption[f]) << type << "/" << f;
  }
  // Form 423: the caption on both debtors' copies.
  EXPECT_EQ(s.Get(90, 1, 2), "Public Jr.");
  // Pages without a header routine are left alone.
  EXPECT_EQ(s.Get(95, 0, 8), "");
}

TEST(CalcHeaders, ContinuationPagesGetHeadersOnlyForPagesInUse) {
  TAnswer s;
  FillPetitionNames(s);
  s.SetPgCt(29, 2);
  Calculate(s);
  EXPECT_EQ(s.Get(29, 1, 2), "Public Jr.");
  EXPECT_EQ(s.Get(29, 2, 2), "Public Jr.");
  EXPECT_EQ(s.Get(29, 0, 2), "");
  EXPECT_EQ(s.Get(29, 3, 2), "");
}

TEST(CalcHeaders, SignaturesHonourOverridesAndAnEmptySecondDebtor) {
  TAnswer s;
  FillPetitionNames(s);
  s.Set(51, 0, 13, "typed by the user");
  s.SetOvRide(51, 0, 13, true);
  Calculate(s);
  // Form 106Dec signs from field 13: Debtor 1 overridden, the rest copied.
  EXPECT_EQ(s.Get(51, 0, 13), "typed by the user");
  EXPECT_EQ(s.Get(51, 0, 14), "1/2/2026");
  EXPECT_EQ(s.Get(51, 0, 15), "/S/ Mary Public");
  EXPECT_EQ(s.Get(51, 0, 16), "1/3/2026");
  // Form 101A signs from field 17.
  EXPECT_EQ(s.Get(8, 0, 17), "/S/ John Q Public Jr.");

  s.Set(0, 0, 26, "");  // no Debtor 2 first name: no second signature
  Calculate(s);
  EXPECT_EQ(s.Get(8, 0, 19), "");
  EXPECT_EQ(s.Get(8, 0, 3), "");  // while the caption copies the empty name as it is
  EXPECT_EQ(s.Get(8, 0, 5), "Public");
}

TEST(CalcHeaders, NamesAndSignaturesJoinOnlyTheGivenParts) {
  struct Case {
    std::vector<std::string> debtor1;  // first, middle, last, suffix
    std::string attorney;
    std::string lastWithSuffix;  // header and caption, Form 121
    std::string signature;       // every signature line of Debtor 1
    std::string attorneySignature;
  } cases[] = {
      {{"Luis", "", "García", "III"}, "Jo Law", "García III", "/S/ Luis García III", "/S/ Jo Law"},
      {{"Ana", "", "Li", ""}, "", "Li", "/S/ Ana Li", ""},
      {{"", "Q", "", "Jr."}, "Jo Law", "Jr.", "/S/ Q Jr.", "/S/ Jo Law"},
      {{"", "", "", ""}, "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signature);
    TAnswer s;
    for (int i = 0; i < 4; ++i) s.Set(0, 0, 8 + i, c.debtor1[i]);
    s.Set(6, 0, 6, c.attorney);
    Calculate(s);
    EXPECT_EQ(s.Get(1, 0, 2), c.lastWithSuffix);   // debtor header
    EXPECT_EQ(s.Get(8, 0, 2), c.lastWithSuffix);   // case caption
    EXPECT_EQ(s.Get(66, 0, 5), c.lastWithSuffix);  // Form 121
    for (auto [type, cont, field] : std::vector<std::tuple<int, int, int>>{
             {5, 0, 48}, {7, 0, 11}, {8, 0, 17}, {90, 0, 18}, {66, 0, 85}})
      EXPECT_EQ(s.Get(type, cont, field), c.signature) << type << "/" << field;
    EXPECT_EQ(s.Get(6, 0, 4), c.attorneySignature);
    EXPECT_EQ(s.Get(10, 0, 29), c.attorneySignature);
  }
}

TEST(CalcDriver, HeaderRoutinesFollowTheirTable) {
  struct Case {
    int type;
    HeaderKind kind;
    int signatures;
  } cases[] = {{0, HeaderKind::kNone, -1},        {1, HeaderKind::kDebtorHeader, -1},
               {8, HeaderKind::kCaseCaption, 17}, {14, HeaderKind::kDebtorHeader, 52},
               {66, HeaderKind::kNone, 85},       {90, HeaderKind::kCaseCaption, -1},
               {95, HeaderKind::kNone, -1},       {104, HeaderKind::kNone, 2},
               {106, HeaderKind::kNone, -1},      {89, HeaderKind::kDebtorHeader, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(HeaderKindOf(c.type), c.kind) << c.type;
    EXPECT_EQ(SignatureFieldOf(c.type), c.signatures) << c.type;
  }
  // Every page type with a step, and only those.
  for (int t = 0; t < kPageTypes; ++t) {
    const bool hasStep = t <= 90 || (t >= 95 && t <= 114);
    EXPECT_EQ(StepOf(t) != nullptr, hasStep) << t;
  }
}

TEST(CalcDriver, QuickRunTouchesOnlyThePagesItSelects) {
  struct Case {
    int onScreen;
    std::vector<std::pair<int, int>> updated;  // (type, cont) pages whose header is written
    std::vector<std::pair<int, int>> untouched;
  } cases[] = {
      {18, {{16, 0}, {17, 0}, {25, 0}}, {{49, 0}, {1, 0}}},
      {90, {{90, 0}, {90, 1}}, {{1, 0}}},
      {29, {{29, 1}, {29, 2}}, {{28, 0}, {30, 1}}},
      {70, {{67, 0}, {78, 0}}, {{79, 0}}},
      {83, {{79, 0}, {89, 0}}, {{78, 0}}},
      {1, {{1, 0}}, {{2, 0}}},
      {91, {}, {{1, 0}, {90, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.onScreen);
    TAnswer s;
    s.Set(0, 0, 2, "26-1");
    s.Set(0, 0, 8, "Ann");
    s.SetPgCt(29, 2);
    s.SetPgCt(30, 1);
    QuikCalc(s, c.onScreen);
    for (auto [t, k] : c.updated) {
      const bool caption = HeaderKindOf(t) == HeaderKind::kCaseCaption;
      EXPECT_EQ(s.Get(t, k, caption ? 8 : 3), "26-1") << t << "/" << k;
    }
    for (auto [t, k] : c.untouched) {
      EXPECT_EQ(s.Get(t, k, 0), "") << t << "/" << k;
      EXPECT_EQ(s.Get(t, k, 3), "") << t << "/" << k;
    }
  }
}

TEST(CalcDriver, RunsClearTheStopFlagAndShowTheBusyIndication) {
  std::vector<bool> calls;
  const BusyHook previous = SetBusyHook([&](bool busy) { calls.push_back(busy); });
  TAnswer s;
  s.ErrFlag = true;  // as a failed read leaves it
  Calculate(s);
  EXPECT_FALSE(s.ErrFlag);
  QuikCalc(s, 5);
  SetBusyHook(previous);
  EXPECT_EQ(calls, (std::vector<bool>{true, false, true, false}));
}

TEST(CalcDriver, AnEmptyCaseCalculatesWithoutAnyError) {
  testing::ErrorRecorder rec;
  TAnswer s;
  Calculate(s);
  Calculate(s);
  EXPECT_TRUE(rec.empty()) << (rec.empty() ? "" : rec.reports[0].message);
}

// Every answer, override flag and page count of two stores, as "type/cont/field" lines that
// differ (empty when the stores agree).
std::vector<std::string> Differences(const TAnswer& a, const TAnswer& b) {
  std::vector<std::string> out;
  for (int t = 0; t < kPageTypes; ++t) {
    if (a.PgCt(t) != b.PgCt(t)) out.push_back("count of " + std::to_string(t));
    for (int c = 0; c < kContinuations; ++c)
      for (int f = 0; f < kFields; ++f)
        if (a.Get(t, c, f) != b.Get(t, c, f) || a.OvRide(t, c, f) != b.OvRide(t, c, f))
          out.push_back(std::to_string(t) + "/" + std::to_string(c) + "/" + std::to_string(f) +
                        ": " + a.Get(t, c, f) + " | " + b.Get(t, c, f));
  }
  return out;
}

// A case whose Schedule D claims feed Form 101's estimates and the summary.
void FillCaseWithSecuredClaims(TAnswer& s) {
  FillPetitionNames(s);
  s.Set(17, 0, 28, "185,000.00");  // Schedule A/B real estate
  s.Set(28, 0, 37, "150,000.00");  // Schedule D page 1: two claims
  s.Set(28, 0, 66, "12,500.37");
  s.SetPgCt(29, 2);
  s.Set(29, 1, 31, "40,000.00");
  s.Set(29, 1, 61, "2,392.00");
  s.Set(29, 2, 91, "5,000.00");
  s.Set(33, 0, 33, "1,200.00");  // Schedule E/F: a nonpriority claim
  s.Set(33, 0, 28, "X");
}

TEST(CalcDriver, OneCalculationEqualsTwo) {
  testing::ErrorRecorder rec;
  TAnswer once, twice;
  FillCaseWithSecuredClaims(once);
  FillCaseWithSecuredClaims(twice);
  Calculate(once);
  Calculate(twice);
  Calculate(twice);
  EXPECT_EQ(Differences(once, twice), std::vector<std::string>{});
  // Form 101's liabilities estimate ticks the range of the Schedule D total of this run.
  EXPECT_EQ(once.Get(29, 2, 95), "209,892.37");
  EXPECT_EQ(once.Get(5, 0, 35), "");   // $0-$50,000
  EXPECT_EQ(once.Get(5, 0, 37), "X");  // $100,001-$500,000
  EXPECT_TRUE(rec.empty()) << (rec.empty() ? "" : rec.reports[0].message);
}

TEST(CalcDriver, ARunRepeatsUntilNothingChangesAndReportsAChainThatNeverSettles) {
  struct Case {
    int changingPasses;  // passes that change the store before it settles
    int passesRun;
    std::vector<int> codes;
  } cases[] = {
      {0, 1, {}},
      {1, 2, {}},
      {kMaxCalculationPasses - 1, kMaxCalculationPasses, {}},
      {kMaxCalculationPasses, kMaxCalculationPasses, {1118}},
      {1000, kMaxCalculationPasses, {1118}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.changingPasses);
    testing::ErrorRecorder rec;
    TAnswer s;
    int passes = 0;
    RunUntilSettled(s, [&] {
      ++passes;
      const int value = std::min(passes, c.changingPasses);
      s.Set(1, 0, 5, value == 0 ? "" : std::to_string(value));
    });
    EXPECT_EQ(passes, c.passesRun);
    EXPECT_EQ(rec.codes(), c.codes);
  }
  // A pass that stops the chain ends the calculation.
  TAnswer s;
  int passes = 0;
  RunUntilSettled(s, [&] {
    s.Set(1, 0, 5, std::to_string(++passes));
    s.ErrFlag = true;
  });
  EXPECT_EQ(passes, 1);
}

TEST(CalcDriver, AConversionErrorIsReportedOncePerCalculation) {
  TAnswer s;
  FillCaseWithSecuredClaims(s);
  s.Set(28, 0, 37, "abc");    // read by Schedule D's total and by Form 101's estimates
  s.Set(29, 1, 31, "abc");    // the same text elsewhere: the same report
  s.Set(29, 2, 91, "1.2.3");  // another text: a report of its own
  for (int calculation = 0; calculation < 2; ++calculation) {
    testing::ErrorRecorder rec;
    Calculate(s);
    std::vector<std::string> details;
    for (const auto& r : rec.reports) details.push_back(std::to_string(r.code) + " " + r.detail);
    EXPECT_EQ(details, (std::vector<std::string>{"2120 abc", "2120 1.2.3"})) << calculation;
  }
  // Outside a calculation every read reports again.
  testing::ErrorRecorder rec;
  AmountAt(s, 28, 37);
  AmountAt(s, 28, 37);
  EXPECT_EQ(rec.codes(), (std::vector<int>{2120, 2120}));
}

TEST(CalcDriver, LeavingAFieldShowsTheSettledPage) {
  // Schedule A/B (page types 16..25) runs as one chain: what leaving a field on it computes
  // equals what a full calculation computes for its pages.
  TAnswer quick, full;
  for (TAnswer* s : {&quick, &full}) {
    FillCaseWithSecuredClaims(*s);
    Calculate(*s);
    s->Set(17, 0, 28, "200,000.00");
  }
  QuikCalc(quick, 17);
  Calculate(full);
  for (int t = 16; t <= 25; ++t)
    for (int f = 0; f < kFields; ++f)
      EXPECT_EQ(quick.Get(t, 0, f), full.Get(t, 0, f)) << t << "/" << f;
}

}  // namespace
}  // namespace tessaly
