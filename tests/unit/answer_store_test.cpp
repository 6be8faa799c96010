/*
 * Checks TAnswer, the store of answers addressed by page type, continuation and field: a fresh
 * store's defaults, range checks that throw std::out_of_range, per-page reads and writes, and
 * Clone. Pages are allocated only when written, so reading an untouched page returns empty text
 * and a false override flag without allocating it.
 */
#include "case/answer_store.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tessaly {
namespace {

TEST(AnswerStore, NewStoreHoldsEveryFieldEmptyWithItsDefaults) {
  TAnswer store;
  EXPECT_EQ(store.ProgramName, "Tessaly");
  EXPECT_DOUBLE_EQ(store.VersionNo, 10.01);
  EXPECT_FALSE(store.ErrFlag);
  EXPECT_EQ(store.ExemptionFile, "");
  EXPECT_EQ(store.DistrictMultiplierIdx, 0);
  EXPECT_EQ(store.DistrictMultiplier, 0.0);
  for (int t = 0; t < kPageTypes; ++t) {
    // Type 90 starts with a page count of 1; every other type starts at 0.
    EXPECT_EQ(store.PgCt(t), t == 90 ? 1 : 0) << "type " << t;
    for (int c = 0; c < kContinuations; ++c) {
      for (int f = 0; f < kFields; ++f) {
        // The only non-empty default is "X" at type 0, continuation 0, field 3.
        const bool chapter7 = t == 0 && c == 0 && f == 3;
        ASSERT_EQ(store.Get(t, c, f), chapter7 ? "X" : "") << t << "/" << c << "/" << f;
        ASSERT_FALSE(store.OvRide(t, c, f));
      }
    }
  }
  // Only the page that holds the Chapter 7 tick is allocated.
  int allocated = 0;
  for (int t = 0; t < kPageTypes; ++t)
    for (int c = 0; c < kContinuations; ++c) allocated += store.FindPage(t, c) != nullptr;
  EXPECT_EQ(allocated, 1);
}

TEST(AnswerStore, AddressesOutsideTheirRangesThrow) {
  TAnswer store;
  struct Case {
    int t, c, f;
  };
  // Each case puts one index one step past an end of its range; the valid ranges are types 0..199,
  // continuations 0..39 and fields 0..200.
  for (const Case& k : {Case{0, 0, 201}, Case{0, 0, -1}, Case{0, 40, 0}, Case{0, -1, 0},
                        Case{200, 0, 0}, Case{-1, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << k.t << "/" << k.c << "/" << k.f);
    EXPECT_THROW(store.Get(k.t, k.c, k.f), std::out_of_range);
    EXPECT_THROW(store.Set(k.t, k.c, k.f, "x"), std::out_of_range);
    EXPECT_THROW(store.OvRide(k.t, k.c, k.f), std::out_of_range);
    EXPECT_THROW(store.SetOvRide(k.t, k.c, k.f, true), std::out_of_range);
  }
  EXPECT_EQ(store.Get(199, 39, 200), "");
  EXPECT_THROW(store.PgCt(200), std::out_of_range);
  EXPECT_THROW(store.SetPgCt(27, 40), std::out_of_range);
  // SetPgCt rejects a count of 40 but keeps 39 and -1 as given.
  store.SetPgCt(27, 39);
  store.SetPgCt(28, -1);
  EXPECT_EQ(store.PgCt(27), 39);
  EXPECT_EQ(store.PgCt(28), -1);
}

TEST(AnswerStore, WritesReadBackAndPagesStayIndependent) {
  TAnswer store;
  store.Set(29, 3, 31, "1,234.50");
  store.SetOvRide(29, 3, 31, true);
  EXPECT_EQ(store.Get(29, 3, 31), "1,234.50");
  EXPECT_TRUE(store.OvRide(29, 3, 31));
  EXPECT_EQ(store.Get(29, 2, 31), "");
  EXPECT_FALSE(store.OvRide(29, 4, 31));
  // Page 0 of a continuation type exists even with count 0.
  store.Set(27, 0, 200, "kept");
  EXPECT_EQ(store.Get(27, 0, 200), "kept");
  // Clearing a page forgets texts and flags.
  store.ClearPage(29, 3);
  EXPECT_EQ(store.Get(29, 3, 31), "");
  EXPECT_FALSE(store.OvRide(29, 3, 31));
}

TEST(AnswerStore, CloneIsDeepAndComplete) {
  TAnswer store;
  store.Set(5, 0, 49, "1/2/2026");
  store.SetOvRide(5, 0, 49, true);
  store.SetPgCt(29, 4);
  store.ExemptionFile = "/x/ohio.txt";
  store.DistrictMultiplierIdx = 7;
  store.DistrictMultiplier = 1.055;
  // The copy is read after the original changes, so a page shared between them would show
  // "changed".
  auto copy = store.Clone();
  store.Set(5, 0, 49, "changed");
  EXPECT_EQ(copy->Get(5, 0, 49), "1/2/2026");
  EXPECT_TRUE(copy->OvRide(5, 0, 49));
  EXPECT_EQ(copy->PgCt(29), 4);
  // PgCt(90) is 1 without any SetPgCt, so Clone carries default counts as well as written ones.
  EXPECT_EQ(copy->PgCt(90), 1);
  EXPECT_EQ(copy->ExemptionFile, "/x/ohio.txt");
  EXPECT_EQ(copy->DistrictMultiplierIdx, 7);
  EXPECT_EQ(copy->DistrictMultiplier, 1.055);
}

}  // namespace
}  // namespace tessaly
