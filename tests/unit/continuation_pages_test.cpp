/*
 * Tests the continuation-page helpers on a TAnswer store, where PgCt is the index of the last
 * continuation page of a type. Adding stops at 39. Deleting moves some fields of later pages up
 * and empties the last one. PageAfterDelete picks which page the screen shows next, and
 * ContinuationChoices labels the pages with their printed numbering.
 */
#include "case/continuation_pages.h"

#include <gtest/gtest.h>

#include "support/error_recorder.h"

namespace tessaly {
namespace {

using testing::ErrorRecorder;

TEST(ContinuationPages, AddStopsAtThirtyNine) {
  TAnswer s;
  s.SetPgCt(27, 4);
  // The return value is the new count, here 4 + 1.
  EXPECT_EQ(AddContinuationPage(s, 27), 5);
  EXPECT_EQ(s.PgCt(27), 5);
  s.SetPgCt(27, 39);
  ErrorRecorder rec;
  // At 39 nothing changes; the call returns no value and reports 1186.
  EXPECT_EQ(AddContinuationPage(s, 27), std::nullopt);
  EXPECT_EQ(s.PgCt(27), 39);
  EXPECT_EQ(rec.codes(), std::vector<int>{1186});
}

TEST(ContinuationPages, DeleteMovesLaterPagesUpAndEmptiesTheLast) {
  struct Case {
    int count, deleted;
    std::vector<std::string> after;  // field 5 of pages 1..3 afterwards
  } cases[] = {
      {3, 2, {"p1", "p3", ""}},
      {3, 3, {"p1", "p2", ""}},
      {3, 1, {"p2", "p3", ""}},
      {1, 1, {"", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deleted);
    TAnswer s;
    s.SetPgCt(29, c.count);
    for (int i = 1; i <= c.count; ++i) {
      // Field 5 holds "p" plus the page index, so a move shows up: deleting page 2 of 3 leaves
      // "p1", "p3" and an emptied page 3.
      s.Set(29, i, 5, "p" + std::to_string(i));
      s.Set(29, i, 200, "stays " + std::to_string(i));
      // The override flag is set only on page 3, so a flag that moved with the text would fail the
      // check below.
      s.SetOvRide(29, i, 94, i == 3);
    }
    ASSERT_TRUE(DeleteContinuationPage(s, 29, c.deleted));
    EXPECT_EQ(s.PgCt(29), c.count - 1);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s.Get(29, i, 5), c.after[i - 1]) << i;
    for (int i = 1; i <= c.count; ++i) {
      EXPECT_EQ(s.Get(29, i, 200), "stays " + std::to_string(i));  // field 200 stays put
      EXPECT_EQ(s.OvRide(29, i, 94), i == 3);                      // so do the flags
    }
  }
  ErrorRecorder rec;
  TAnswer s;
  // Deleting continuation 1 of type 28 in a new store is refused with false and reports 1128.
  EXPECT_FALSE(DeleteContinuationPage(s, 28, 1));
  EXPECT_EQ(rec.codes(), std::vector<int>{1128});
}

TEST(ContinuationPages, TheScreenAlwaysShowsAPageThatMatchesTheStore) {
  struct Case {
    PageRef shown;
    int countAfter, deleted;
    PageRef expected;
  } cases[] = {
      {{29, 1}, 2, 2, {29, 1}},  // before the deleted page: unchanged
      {{29, 2}, 2, 2, {29, 2}},  // the deleted page: now holds the next page
      {{29, 3}, 2, 2, {29, 2}},  // moved up, its index is gone: the last page
      {{29, 1}, 0, 1, {28, 0}},  // no page left: the parent page
      {{35, 1}, 0, 1, {31, 0}},  // two parents: the first
      {{28, 0}, 1, 1, {28, 0}},  // another page type
  };
  for (const auto& c : cases) {
    TAnswer s;
    // The count given is the one after the deletion, which PageAfterDelete compares with the shown
    // index.
    s.SetPgCt(c.shown.type, c.countAfter);
    const PageRef got =
        PageAfterDelete(s, c.shown, c.shown.type == 28 ? 29 : c.shown.type, c.deleted);
    EXPECT_EQ(got, c.expected) << c.shown.type << "/" << c.shown.cont << " -> " << got.type << "/"
                               << got.cont;
  }
}

TEST(ContinuationPages, ChoicesContinueThePrintedNumbering) {
  TAnswer s;
  s.SetPgCt(32, 2);
  s.SetPgCt(34, 1);
  s.Set(34, 1, 92, "6");
  // Two pages counted for type 32 come before it, so the single type-34 page is labelled page 5,
  // and its total is the text of field 92.
  EXPECT_EQ(ContinuationChoices(s, 34), std::vector<std::string>{"Sched E/F - Page 5 of 6"});
}

}  // namespace
}  // namespace tessaly
