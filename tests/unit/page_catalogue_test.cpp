/*
 * Checks the page catalogue. It covers how a page type and continuation index pack into one tag
 * and how every type number is classed. It also checks the list of forms with their pages and
 * continuation types, and the parents and delete names of continuation rows. The rest covers the
 * text offered when choosing a continuation page and the tree item named for a shown page. Only
 * PageChoiceText reads a TAnswer; the other look-ups take just type numbers, indexes or ids.
 */
#include "case/page_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "case/answer_store.h"

namespace tessaly {
namespace {

TEST(PageCatalogueTags, DecodeAndEncodeValidTags) {
  struct Case {
    int tag;
    PageRef ref;
  };
  // A tag is type × 100 + cont: 11439 is type 114, continuation 39, and 2703 is 27/3.
  const std::vector<Case> cases = {
      {0, {0, 0}},       {2600, {26, 0}},    {9000, {90, 0}},    {9001, {90, 1}},
      {10500, {105, 0}}, {11439, {114, 39}}, {19939, {199, 39}}, {2703, {27, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(DecodePageTag(c.tag), c.ref);
    EXPECT_EQ(PageTag(c.ref.type, c.ref.cont), c.tag);
  }
}

TEST(PageCatalogueTags, RejectsAddressesTheStoreCannotHold) {
  // Continuation indexes run from 0 to 39 and types from 0 to 199. So 9040 (cont 40) and 20000
  // (type 200) must throw, as must -1 and the two special tags. PageTag throws on the same limits
  // in either part.
  for (int tag : {kFollowStepsTag, kSelectAnyTag, -1, 9040, 9099, 20000}) {
    SCOPED_TRACE(tag);
    EXPECT_THROW(DecodePageTag(tag), std::out_of_range);
  }
  struct Address {
    int type;
    int cont;
  };
  for (Address a : std::vector<Address>{{-1, 0}, {200, 0}, {0, -1}, {0, 40}, {90, 100}}) {
    SCOPED_TRACE(::testing::Message() << a.type << "/" << a.cont);
    EXPECT_THROW(PageTag(a.type, a.cont), std::out_of_range);
  }
}

TEST(PageCatalogueTypes, ClassifiesEveryNumber) {
  // The 17 continuation types, which Continuations() must list exactly, no more and no fewer.
  const std::set<int> continuation = {27,  29,  30,  32,  34,  35,  38,  40, 106,
                                      107, 108, 109, 110, 111, 112, 113, 114};
  for (int t = -5; t <= 205; ++t) {
    SCOPED_TRACE(t);
    const bool in_range = t >= 0 && t <= 199;
    // Types 0 to 199 are used except 91 to 93 and 115 upward. Type 94 is used but has no screen.
    const bool used = in_range && !(t >= 91 && t <= 93) && !(t >= 115);
    EXPECT_EQ(IsContinuationType(t), continuation.count(t) == 1);
    EXPECT_EQ(IsUsedPageType(t), used);
    EXPECT_EQ(HasScreen(t), used && t != 94);
  }
  std::set<int> listed;
  for (const ContinuationInfo& row : Continuations()) listed.insert(row.type);
  EXPECT_EQ(listed, continuation);
}

// Every used page type except the matrix print pages is exactly one form page or exactly
// one continuation row, and a continuation type is listed with the form of its parents.
TEST(PageCatalogueForms, EveryUsedTypeHasExactlyOnePlace) {
  // Counts how many form page entries name each type; .at throws if a form lists a type at or
  // beyond kPageTypes.
  std::vector<int> form_pages(kPageTypes, 0);
  std::set<std::string_view> ids;
  for (const FormInfo& form : Forms()) {
    // Form ids must be unique across Forms().
    EXPECT_TRUE(ids.insert(form.id).second) << form.id;
    for (const FormPage& page : form.pages) {
      ++form_pages.at(page.type);
      EXPECT_EQ(FormOfPageType(page.type), &form);
    }
    for (int t : form.continuation_types) {
      EXPECT_EQ(FormOfPageType(t), &form);
      for (int parent : ParentsOf(t)) EXPECT_EQ(FormOfPageType(parent), &form) << t;
    }
  }
  for (int t = 0; t < kPageTypes; ++t) {
    SCOPED_TRACE(t);
    const int continuation_rows = FindContinuation(t) != nullptr ? 1 : 0;
    // The creditor matrix type is used but must belong to no form page and no continuation row.
    // Like unused types, it must give no form.
    const bool expected = IsUsedPageType(t) && t != kCreditorMatrixPageType;
    EXPECT_EQ(form_pages[t] + continuation_rows, expected ? 1 : 0);
    if (!expected) {
      EXPECT_EQ(FormOfPageType(t), nullptr);
    }
  }
  // Parents are ordinary pages with screens.
  for (const ContinuationInfo& row : Continuations()) {
    for (int parent : ParentsOf(row.type)) {
      EXPECT_TRUE(HasScreen(parent) && !IsContinuationType(parent)) << row.type;
    }
  }
}

TEST(PageCatalogueForms, TitlesIdsAndPageOrder) {
  struct Case {
    int type;
    std::string_view id;
    std::string_view title;
    std::vector<int> pages;
    std::vector<int> continuations;
  };
  // Form 106D has the single page 28 with continuation types 29 and 30, and Form 113 covers pages
  // 97 to 105 with continuations 106 to 114. A continuation type such as 29 or 35 looks up the
  // same form as its pages.
  const std::vector<Case> cases = {
      {3,
       "101",
       "101-Voluntary Petition for Individuals Filing for Bankruptcy",
       {0, 1, 2, 3, 4, 5, 6, 7},
       {}},
      {29,
       "106D",
       "106D-Schedule D: Creditors Who Have Claims Secured by Property",
       {28},
       {29, 30}},
      {35,
       "106EF",
       "106E/F-Schedule E/F: Creditors Who Have Unsecured Claims",
       {31, 33, 36},
       {32, 34, 35}},
      {51,
       "106Dec",
       "106Dec-Declaration About an Individual Debtor\xE2\x80\x99s Schedules",
       {51},
       {}},
      {46,
       "106J-2",
       "106J-2-Schedule J-2: Expenses for Separate Household of Debtor 2",
       {46, 47, 48},
       {}},
      {90,
       "423",
       "423-Certification About a Financial Management Course (discontinued)",
       {90},
       {}},
      {105,
       "113",
       "113-Chapter 13 Plan",
       {97, 98, 99, 100, 101, 102, 103, 104, 105},
       {106, 107, 108, 109, 110, 111, 112, 113, 114}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const FormInfo* form = FormOfPageType(c.type);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->id, c.id);
    EXPECT_EQ(form->title, c.title);
    std::vector<int> pages;
    for (const FormPage& page : form->pages) pages.push_back(page.type);
    EXPECT_EQ(pages, c.pages);
    EXPECT_EQ(form->continuation_types, c.continuations);
  }
}

// Every title reads "ID-Title" (the slash of 106A/B and 106E/F aside); only Form 423, no
// longer filed, is discontinued, and its title says so.
TEST(PageCatalogueForms, TitlesStartWithTheirIdAndOnlyForm423IsDiscontinued) {
  ASSERT_EQ(Forms().size(), 27u);
  for (const FormInfo& form : Forms()) {
    SCOPED_TRACE(form.id);
    std::string plain;
    // Dropping every slash makes a title such as "106E/F-Schedule..." begin with its id "106EF"
    // and a hyphen.
    for (char c : form.title)
      if (c != '/') plain += c;
    EXPECT_EQ(plain.substr(0, form.id.size() + 1), std::string(form.id) + "-") << form.title;
    EXPECT_EQ(form.discontinued, form.id == "423");
    // A title ends with kDiscontinuedMark exactly when the form is discontinued.
    EXPECT_EQ(form.title.ends_with(kDiscontinuedMark), form.discontinued) << form.title;
    EXPECT_EQ(FindForm(form.id), &form);
  }
  EXPECT_EQ(FindForm("106J-2"), FormOfPageType(46));
  EXPECT_EQ(FindForm("106J2"), nullptr);  // the check box's name, not the form's id
  EXPECT_EQ(FindForm(""), nullptr);
}

TEST(PageCatalogueContinuations, ParentsAndDeleteNames) {
  struct Case {
    int type;
    std::vector<int> parents;
    std::string_view delete_name;
  };
  // Type 35 has two parents, 31 and 33, while an ordinary page such as 26 has none.
  const std::vector<Case> cases = {
      {27, {26}, "Form 106C Exempt Property"},
      {30, {28}, "Form 106D Others"},
      {35, {31, 33}, "Form 106EF Others"},
      {110, {100}, "Form 113 3.5 Surrender of Collateral"},
      {114, {103}, "Form 113 6.1 Other separately classified ..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(ParentsOf(c.type), c.parents);
    ASSERT_NE(FindContinuation(c.type), nullptr);
    EXPECT_EQ(FindContinuation(c.type)->delete_name, c.delete_name);
  }
  EXPECT_TRUE(ParentsOf(26).empty());
  EXPECT_EQ(FindContinuation(200), nullptr);
}

TEST(PageCatalogueContinuations, PageChoiceText) {
  struct Count {
    int type;
    int count;
  };
  struct Case {
    int type;
    int i;
    std::vector<Count> counts;
    int field;
    std::string value;
    std::string expected;
  };
  // The page number counts the schedule's pages before this one. For 35/3 with one type-32 page
  // and two type-34 pages, the order is 31, 32/1, 33, 34/1, 34/2, 35/1, 35/2, 35/3, which gives 8.
  // A count of -1 counts as no pages, so 30/2 follows 28 and 30/1 as page 3. The type-29 count
  // does not move 35/1 off page 3. The text after "of" is the page's own field, and stays empty
  // when that field is empty.
  const std::vector<Case> cases = {
      {27, 1, {}, 125, "3", "Sched C - Page 2 of 3"},
      {29, 2, {}, 97, "", "Sched D - Page 3 of "},
      {30, 1, {{29, 2}}, 83, "5", "Sched D - Page 4 of 5"},
      {30, 2, {{29, -1}}, 83, "3", "Sched D - Page 3 of 3"},  // no type-29 pages in use
      {32, 1, {{34, 4}}, 98, "2", "Sched E/F - Page 2 of 2"},
      {34, 1, {{32, 3}}, 92, "7", "Sched E/F - Page 6 of 7"},
      {35, 3, {{32, 1}, {34, 2}}, 103, "9", "Sched E/F - Page 8 of 9"},
      {35, 1, {{29, 5}}, 103, "3", "Sched E/F - Page 3 of 3"},
      {38, 1, {}, 69, "2", "Sched G - Page 2 of 2"},
      {40, 39, {}, 109, "40", "Sched H - Page 40 of 40"},
      {110, 2, {{110, 2}}, 4, "Car", "Form 113 - Item 3.5 Page 2: Car"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    TAnswer store;
    for (Count n : c.counts) store.SetPgCt(n.type, n.count);
    store.Set(c.type, c.i, c.field, c.value);
    // Writing "page 0" into continuation 0 shows that the text is read from continuation i only.
    store.Set(c.type, 0, c.field, "page 0");  // never the one shown
    EXPECT_EQ(PageChoiceText(store, c.type, c.i), c.expected);
  }
}

TEST(PageCatalogueContinuations, PageChoiceTextRejectsNonPages) {
  TAnswer store;
  struct Case {
    int type;
    int i;
  };
  // Only continuation types with i from 1 to 39 are accepted. Types 28 and 94 are not continuation
  // types, 200 is out of range, and 0, 40 and -1 fall outside the index range.
  for (Case c : std::vector<Case>{{28, 1}, {94, 1}, {200, 1}, {27, 0}, {27, 40}, {106, -1}}) {
    SCOPED_TRACE(::testing::Message() << c.type << "/" << c.i);
    EXPECT_THROW(PageChoiceText(store, c.type, c.i), std::out_of_range);
  }
}

TEST(PageCatalogueTree, ItemForShownPage) {
  struct Case {
    int type;
    int cont;
    std::string expected;
  };
  // Pages without a tree item give an empty name. These include 90/2, the Form 113 pages 97, 105
  // and 114/1, type 94, unused type 92, and addresses out of range. A continuation page maps to
  // one item whatever its index, so 27/3 gives the 106C continuation item.
  const std::vector<Case> cases = {
      {0, 0, "tvwVoluntaryPetition"},
      {7, 0, "tvwForm101_8"},
      {25, 0, "tvwForm106AB_10"},
      {27, 3, "tvwForm106C_Cont"},
      {30, 1, "tvwForm106D_Others"},
      {35, 2, "tvwSchedEF_Others"},
      {36, 0, "tvwForm106EF_Summary"},
      {90, 0, "tvwForm423_1"},
      {90, 1, "tvwForm423_2"},
      {90, 2, ""},
      {94, 0, ""},
      {96, 0, "tvwForm2030_2"},
      {97, 0, ""},
      {105, 0, ""},
      {114, 1, ""},
      {92, 0, ""},
      {-1, 0, ""},
      {200, 0, ""},
      {0, 40, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.type << "/" << c.cont);
    EXPECT_EQ(TreeItemFor(c.type, c.cont), c.expected);
  }
}

}  // namespace
}  // namespace tessaly
