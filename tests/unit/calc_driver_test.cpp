// The calculation drivers and the header routines every step starts with.
#include "calc/calc_driver.h"

#include <gtest/gtest.h>

#include <vector>

#include "calc/calc_steps.h"
#include "calc/header_copies.h"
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
  // Case caption: last name and suffix joined without a blank; Debtor 2 as it is.
  const std::vector<std::string> caption = {
      "John", "Q",       "PublicJr.", "Mary", "", "Public", "Northern District of Ohio",
      "OH",   "26-10001"};
  for (int type : {8, 26, 49, 97}) {
    for (int f = 0; f < 9; ++f) EXPECT_EQ(s.Get(type, 0, f), caption[f]) << type << "/" << f;
  }
  // Form 423: the caption on both debtors' copies.
  EXPECT_EQ(s.Get(90, 1, 2), "PublicJr.");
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
  EXPECT_EQ(s.Get(51, 0, 15), "/S/ Mary  Public ");
  EXPECT_EQ(s.Get(51, 0, 16), "1/3/2026");
  // Form 101A signs from field 17.
  EXPECT_EQ(s.Get(8, 0, 17), "/S/ John Q Public Jr.");

  s.Set(0, 0, 26, "");  // no Debtor 2 first name: no second signature
  Calculate(s);
  EXPECT_EQ(s.Get(8, 0, 19), "");
  EXPECT_EQ(s.Get(8, 0, 3), "");  // while the caption copies the empty name as it is
  EXPECT_EQ(s.Get(8, 0, 5), "Public");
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

}  // namespace
}  // namespace tessaly
