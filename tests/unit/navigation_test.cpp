/*
 * Checks page navigation against tables of cases: NextPage and PriorPage give the page reached
 * from a page, and ButtonsFor says which of the two buttons show. LayoutForScreenWidth and
 * PagePanelHeight give the sizes chosen for a screen width and a page. Each case starts from an
 * empty TAnswer whose continuation page counts are set through SetPgCt, so the moves around
 * continuation pages depend only on those counts.
 */
#include "case/navigation.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace tessaly {
namespace {

// A case with the given continuation page counts.
TAnswer& WithCounts(TAnswer& s, std::map<int, int> counts) {
  // Sets each listed type's count and returns the same store so the call can be chained.
  for (auto [t, n] : counts) s.SetPgCt(t, n);
  return s;
}

// One move: the starting page, the continuation counts, and the page expected, or none when the
// move leads nowhere.
struct MoveCase {
  PageRef from;
  std::map<int, int> counts;
  std::optional<PageRef> to;
};

void Check(const std::vector<MoveCase>& cases, bool next) {
  for (const auto& c : cases) {
    TAnswer s;
    WithCounts(s, c.counts);
    const auto got = next ? NextPage(s, c.from) : PriorPage(s, c.from);
    SCOPED_TRACE(::testing::Message()
                 << (next ? "next" : "prior") << " from " << c.from.type << "/" << c.from.cont);
    // An ASSERT inside this helper returns from Check on failure. A case that expects a page and
    // gets none, or the reverse, therefore ends the remaining cases before an empty optional could
    // be read.
    ASSERT_EQ(got.has_value(), c.to.has_value());
    if (got) {
      EXPECT_EQ(*got, *c.to) << got->type << "/" << got->cont;
    }
  }
}

TEST(Navigation, NextFollowsItsTable) {
  // Continuation pages are entered only when their count is positive. From 31/0 the move goes to
  // 32/1 when type 32 has a page, and to 33/0 when it has none. From 33/0 with only type-35 pages
  // it lands on 35/1. From the last continuation page, such as 29/2 with a count of 2, it moves on
  // to the next type.
  Check({{{0, 0}, {}, PageRef{1, 0}},
         {{6, 0}, {}, PageRef{7, 0}},
         {{7, 0}, {}, std::nullopt},
         {{25, 0}, {}, std::nullopt},
         {{26, 0}, {}, PageRef{27, 1}},
         {{27, 2}, {{27, 3}}, PageRef{27, 3}},
         {{28, 0}, {}, PageRef{29, 1}},
         {{29, 1}, {{29, 2}}, PageRef{29, 2}},
         {{29, 2}, {{29, 2}}, PageRef{30, 1}},
         {{31, 0}, {{32, 1}}, PageRef{32, 1}},
         {{31, 0}, {}, PageRef{33, 0}},
         {{32, 1}, {{32, 1}}, PageRef{33, 0}},
         {{33, 0}, {{34, 1}}, PageRef{34, 1}},
         {{33, 0}, {{35, 2}}, PageRef{35, 1}},  // no nonpriority pages, two "others"
         {{33, 0}, {}, PageRef{36, 0}},
         {{34, 1}, {{34, 1}, {35, 1}}, PageRef{35, 1}},
         {{34, 1}, {{34, 1}}, PageRef{36, 0}},
         {{35, 1}, {{35, 1}}, PageRef{36, 0}},
         {{37, 0}, {}, PageRef{38, 1}},
         {{39, 0}, {}, PageRef{40, 1}},
         {{42, 0}, {}, std::nullopt},
         {{48, 0}, {}, std::nullopt},
         {{88, 0}, {}, PageRef{89, 0}},
         {{90, 0}, {}, PageRef{90, 1}},
         {{95, 0}, {}, PageRef{96, 0}},
         {{97, 0}, {}, std::nullopt}},
        true);
}

TEST(Navigation, PriorFollowsItsTable) {
  // Going back mirrors this. From 30/1 the prior page is the last type-29 page, 29/3 when three
  // exist, or 28/0 when none do. From 36/0 the last type-35 page comes before any type-34 page.
  Check({{{1, 0}, {}, PageRef{0, 0}},
         {{0, 0}, {}, std::nullopt},
         {{27, 2}, {{27, 2}}, PageRef{27, 1}},
         {{27, 1}, {{27, 2}}, PageRef{26, 0}},
         {{29, 1}, {}, PageRef{28, 0}},
         {{30, 1}, {{29, 3}}, PageRef{29, 3}},  // last D continuation page
         {{30, 1}, {}, PageRef{28, 0}},
         {{30, 2}, {}, PageRef{30, 1}},
         {{33, 0}, {{32, 2}}, PageRef{32, 2}},
         {{33, 0}, {}, PageRef{31, 0}},
         {{35, 1}, {}, PageRef{33, 0}},
         {{35, 1}, {{34, 4}}, PageRef{34, 4}},
         {{36, 0}, {{35, 2}, {34, 1}}, PageRef{35, 2}},
         {{36, 0}, {{34, 1}}, PageRef{34, 1}},
         {{36, 0}, {}, PageRef{33, 0}},
         {{40, 1}, {}, PageRef{39, 0}},
         {{90, 1}, {}, PageRef{90, 0}},
         {{96, 0}, {}, PageRef{95, 0}},
         {{97, 0}, {}, std::nullopt}},
        false);
}

// Page 26 shows no next button until type 27 has a page, though NextPage from 26/0 returns 27/1
// with no count set. Pages 8, 94 and 97, and no page at all, show neither button.
TEST(Navigation, ButtonsShowByTheirTable) {
  struct Case {
    std::optional<PageRef> shown;
    std::map<int, int> counts;
    bool prior, next;
  } cases[] = {
      {std::nullopt, {}, false, false},         {PageRef{8, 0}, {}, false, false},
      {PageRef{94, 0}, {}, false, false},       {PageRef{97, 0}, {}, false, false},
      {PageRef{0, 0}, {}, false, true},         {PageRef{7, 0}, {}, true, false},
      {PageRef{3, 0}, {}, true, true},          {PageRef{26, 0}, {}, false, false},
      {PageRef{26, 0}, {{27, 1}}, false, true}, {PageRef{28, 0}, {{29, 1}}, false, true},
      {PageRef{29, 2}, {{29, 2}}, true, false}, {PageRef{29, 2}, {{29, 2}, {30, 1}}, true, true},
      {PageRef{30, 1}, {{30, 2}}, true, true},  {PageRef{30, 2}, {{30, 2}}, true, false},
      {PageRef{90, 0}, {}, false, true},        {PageRef{90, 1}, {}, true, false},
      {PageRef{96, 0}, {}, true, false},
  };
  for (const auto& c : cases) {
    TAnswer s;
    WithCounts(s, c.counts);
    const auto b = ButtonsFor(s, c.shown);
    // Traces in the same type × 100 + cont form as page tags, with -1 for no page.
    SCOPED_TRACE(c.shown ? c.shown->type * 100 + c.shown->cont : -1);
    EXPECT_EQ(b.prior, c.prior);
    EXPECT_EQ(b.next, c.next);
  }
}

// Screens narrower than 1024 get an 800 window at zoom 0.9. From 1152 to 1366 the tree width is
// the screen width less 1036 (1152 → 116, 1366 → 330). From 1400 to 1919 the window stays at 1400
// with a 376 tree, and 1920 moves to a 1435 window.
TEST(Navigation, ScreenWidthsAndPanelHeights) {
  struct Case {
    int width, tree;
    double scale;
    int window;
    double zoom;
  } cases[] = {{800, 0, 1.0, 800, 0.9},     {1023, 0, 1.0, 800, 0.9},
               {1024, 0, 0.7, 1024, 1.0},   {1152, 116, 0.7, 1100, 1.0},
               {1176, 140, 0.7, 1100, 1.0}, {1280, 244, 0.7, 1280, 1.0},
               {1366, 330, 1.0, 1366, 1.0}, {1400, 376, 1.0, 1400, 1.0},
               {1919, 376, 1.0, 1400, 1.0}, {1920, 400, 1.0, 1435, 1.0}};
  for (const auto& c : cases) {
    const auto l = LayoutForScreenWidth(c.width);
    EXPECT_EQ(l.treeWidth, c.tree) << c.width;
    EXPECT_EQ(l.treeScale, c.scale) << c.width;
    EXPECT_EQ(l.windowWidth, c.window) << c.width;
    EXPECT_EQ(l.zoom, c.zoom) << c.width;
  }
  EXPECT_EQ(PagePanelHeight(0), 2350);
  EXPECT_EQ(PagePanelHeight(14), 3200);
  EXPECT_EQ(PagePanelHeight(55), 9600);
  EXPECT_EQ(PagePanelHeight(100), 2500);
}

}  // namespace
}  // namespace tessaly
