/*
 * Answers the main window's navigation questions from tables keyed by page type. NextPage and
 * PriorPage map the shown PageRef to the page its Next or Prior button opens, and ButtonsFor says
 * which of those two buttons show. LayoutForScreenWidth and PagePanelHeight give sizes. A form's
 * sequential pages are kept as ranges checked by In. Continuation types and Form 423's type 90 are
 * handled case by case, reading the store's page counts through PgCt so that empty continuation
 * lists are skipped. Nothing here keeps state, so the calls can come in any order.
 */
#include "case/navigation.h"

#include <initializer_list>

namespace tessaly {

namespace {

// Both bounds are inclusive: {12, 14} covers 12, 13 and 14.
struct Range {
  int first, last;
};

// Linear scan that stops at the first range holding t.
bool In(int t, std::initializer_list<Range> ranges) {
  for (const auto& r : ranges)
    if (t >= r.first && t <= r.last) return true;
  return false;
}

// Pages whose Next goes to the following page type, page 0.
bool NextIsFollowingType(int t) {
  // Each range runs through a form's pages except its last, so a form's last page falls through to
  // NextPage's switch and, unless a case names it, has no Next.
  return In(t, {{0, 6},
                {10, 10},
                {12, 14},
                {16, 24},
                {41, 41},
                {43, 44},
                {46, 47},
                {49, 49},
                {52, 62},
                {64, 64},
                {67, 67},
                {70, 77},
                {79, 80},
                {82, 88},
                {95, 95}});
}

// Pages whose Prior goes to the preceding page type, page 0.
bool PriorIsPrecedingType(int t) {
  // Mirrors NextIsFollowingType shifted up by one: each range starts at a form's second page, so a
  // form's first page has no Prior.
  return In(t, {{1, 7},
                {11, 11},
                {13, 15},
                {17, 25},
                {42, 42},
                {44, 45},
                {47, 48},
                {50, 50},
                {53, 63},
                {65, 65},
                {68, 68},
                {71, 78},
                {80, 81},
                {83, 89},
                {96, 96}});
}

// The first page of the continuation types that follow the E/F nonpriority pages, in order:
// its own continuation pages, the "others" pages, then the summary.
PageRef AfterNonpriority(const TAnswer& s) {
  // Example: PgCt(34) = 0 and PgCt(35) = 2 make Next on page 33 go to {35, 1}; with PgCt(35) = 0
  // it goes to the summary {36, 0}.
  if (s.PgCt(35) > 0) return {35, 1};
  return {36, 0};
}

}  // namespace

std::optional<PageRef> NextPage(const TAnswer& s, PageRef p) {
  const int t = p.type, c = p.cont;
  if (NextIsFollowingType(t)) return PageRef{t + 1, 0};
  switch (t) {
    case 26:
      return PageRef{27, 1};
    case 27:
    case 30:
    case 38:
    case 40:
      // No bound check on c here; ButtonsFor hides Next once c reaches PgCt(t), so this step is
      // only taken while a later page exists.
      return PageRef{t, c + 1};
    case 28:
      return PageRef{29, 1};
    case 29:
      // Example: with PgCt(29) = 3, page {29, 2} goes to {29, 3}, and {29, 3} goes to the first
      // "others" page {30, 1}.
      return c < s.PgCt(29) ? PageRef{29, c + 1} : PageRef{30, 1};
    case 31:
      return s.PgCt(32) > 0 ? PageRef{32, 1} : PageRef{33, 0};
    case 32:
      return c < s.PgCt(32) ? PageRef{32, c + 1} : PageRef{33, 0};
    case 33:
      return s.PgCt(34) > 0 ? PageRef{34, 1} : AfterNonpriority(s);
    case 34:
      return c < s.PgCt(34) ? PageRef{34, c + 1} : AfterNonpriority(s);
    case 35:
      return c < s.PgCt(35) ? PageRef{35, c + 1} : PageRef{36, 0};
    case 37:
      return PageRef{38, 1};
    case 39:
      return PageRef{40, 1};
    // Form 423's continuation index picks the debtor, so Next moves from {90, 0} to {90, 1}.
    case 90:
      return PageRef{90, 1};
    default:
      return std::nullopt;
  }
}

std::optional<PageRef> PriorPage(const TAnswer& s, PageRef p) {
  const int t = p.type, c = p.cont;
  if (PriorIsPrecedingType(t)) return PageRef{t - 1, 0};
  // From the first continuation page (c = 1) Prior returns to the parent page at index 0; from
  // later pages it steps back one index.
  auto backOrParent = [&](int parent) { return c > 1 ? PageRef{t, c - 1} : PageRef{parent, 0}; };
  switch (t) {
    case 27:
      return backOrParent(26);
    case 29:
      return backOrParent(28);
    case 32:
      return backOrParent(31);
    case 34:
      return backOrParent(33);
    case 38:
      return backOrParent(37);
    case 40:
      return backOrParent(39);
    case 30:
      if (c > 1) return PageRef{30, c - 1};
      // Example: PgCt(29) = 4 sends Prior from {30, 1} to the last Schedule D continuation page
      // {29, 4}; with none it goes to {28, 0}.
      return s.PgCt(29) > 0 ? PageRef{29, s.PgCt(29)} : PageRef{28, 0};
    case 33:
      return s.PgCt(32) > 0 ? PageRef{32, s.PgCt(32)} : PageRef{31, 0};
    case 35:
      if (c > 1) return PageRef{35, c - 1};
      return s.PgCt(34) > 0 ? PageRef{34, s.PgCt(34)} : PageRef{33, 0};
    case 36:
      if (s.PgCt(35) > 0) return PageRef{35, s.PgCt(35)};
      // The summary backs through whichever of the lists 35 and 34 is non-empty, looking at 35
      // first, and otherwise returns to page 33.
      return s.PgCt(34) > 0 ? PageRef{34, s.PgCt(34)} : PageRef{33, 0};
    case 90:
      return PageRef{90, 0};
    default:
      return std::nullopt;
  }
}

NavigationButtons ButtonsFor(const TAnswer& s, std::optional<PageRef> shown) {
  if (!shown) return {};
  const int t = shown->type, c = shown->cont;
  // These types show neither button.
  if (In(t, {{8, 9}, {51, 51}, {66, 66}, {69, 69}, {91, 94}}) || t > 96) return {};
  // First pages of a sequence show only Next.
  if (In(t, {{0, 0},
             {10, 10},
             {12, 12},
             {16, 16},
             {31, 31},
             {41, 41},
             {43, 43},
             {46, 46},
             {49, 49},
             {52, 52},
             {64, 64},
             {67, 67},
             {70, 70},
             {79, 79},
             {82, 82},
             {95, 95}}))
    return {false, true};
  // Last pages of a sequence show only Prior.
  if (In(t, {{7, 7},
             {11, 11},
             {15, 15},
             {25, 25},
             {36, 36},
             {42, 42},
             {45, 45},
             {48, 48},
             {50, 50},
             {63, 63},
             {65, 65},
             {68, 68},
             {78, 78},
             {81, 81},
             {89, 89},
             {96, 96}}))
    return {true, false};
  switch (t) {
    case 26:
      return {false, s.PgCt(27) > 0};
    case 28:
      return {false, s.PgCt(29) >= 1};
    case 37:
      return {false, s.PgCt(38) > 0};
    case 39:
      return {false, s.PgCt(40) > 0};
    case 27:
    case 30:
    case 38:
    case 40:
      // Next shows while a later continuation page exists: with PgCt(38) = 2, page {38, 2} shows
      // Prior only.
      return {true, c < s.PgCt(t)};
    case 29:
      // Next is hidden only on the last Schedule D continuation page when no "others" page exists
      // to follow it.
      return {true, !(c >= s.PgCt(29) && s.PgCt(30) < 1)};
    case 90:
      // Index 0 shows only Next and index 1 only Prior; any other index shows neither.
      return {c == 1, c == 0};
    default:
      return {true, true};
  }
}

// Picks the first band whose upper bound exceeds w. Example: w = 1300 falls in [1280, 1366) and
// gives tree width 244, tree scale 0.7, window width 1280 and zoom 1.0.
ScreenLayout LayoutForScreenWidth(int w) {
  // Narrow screens start normally (not minimized) at a zoom of 0.9, without a message.
  if (w < 1024) return {0, 1.0, 800, 0.9};
  if (w < 1152) return {0, 0.7, 1024, 1.0};
  if (w < 1176) return {116, 0.7, 1100, 1.0};
  if (w < 1280) return {140, 0.7, 1100, 1.0};
  if (w < 1366) return {244, 0.7, 1280, 1.0};
  if (w < 1400) return {330, 1.0, 1366, 1.0};
  if (w < 1920) return {376, 1.0, 1400, 1.0};
  return {400, 1.0, 1435, 1.0};
}

// Linear search of kRows; a type listed in no row gets 2500. Example: t = 32 is in the row {5, 31,
// 32} and gets 1200.
int PagePanelHeight(int t) {
  struct Row {
    int types[4];  // unused places hold -1
    int height;
  };
  static constexpr Row kRows[] = {
      {{0, 4, -1, -1}, 2350},   {{1, 12, -1, -1}, 1650},  {{2, 3, -1, -1}, 2200},
      {{5, 31, 32, -1}, 1200},  {{6, 7, 13, 14}, 3200},   {{8, -1, -1, -1}, 1300},
      {{9, -1, -1, -1}, 1900},  {{11, -1, -1, -1}, 2400}, {{15, 16, -1, -1}, 2100},
      {{30, 34, -1, -1}, 1800}, {{33, -1, -1, -1}, 850},  {{36, -1, -1, -1}, 1000},
      {{37, 41, -1, -1}, 1500}, {{39, -1, -1, -1}, 1100}, {{40, -1, -1, -1}, 2000},
      {{54, -1, -1, -1}, 8450}, {{55, -1, -1, -1}, 9600},
  };
  for (const auto& row : kRows)
    for (int type : row.types)
      if (type == t) return row.height;
  return 2500;
}

}  // namespace tessaly
