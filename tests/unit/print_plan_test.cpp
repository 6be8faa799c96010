// Print selection: initial ticks, the pages in print order, the boxes whose templates
// exist, and PrintSend's outcomes.
#include "output/print_plan.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "output/rtf_page_builder.h"
#include "support/error_recorder.h"
#include "support/test_support.h"

namespace tessaly {
namespace {

// Builds one tick per print box, set only at the boxes named; an unknown key fails the test and is
// skipped rather than indexing at -1.
std::vector<bool> Ticks(std::initializer_list<const char*> keys) {
  std::vector<bool> t(PrintBoxes().size(), false);
  for (const char* k : keys) {
    const int box = FindPrintBox(k);
    EXPECT_GE(box, 0) << k;
    if (box >= 0) t[box] = true;
  }
  return t;
}

// Keys come out in PrintBoxes order, not the order they were ticked, which is why the expected
// lists below follow print order.
std::vector<std::string> Keys(const std::vector<bool>& ticks) {
  std::vector<std::string> keys;
  for (size_t i = 0; i < ticks.size(); ++i)
    if (ticks[i]) keys.emplace_back(PrintBoxes()[i].key);
  return keys;
}

// Fixes the table's shape: 28 boxes, 113 directly after 108 and 121 after 113, lookup that ignores
// case, and keys without hyphens, so 106J-2 gives -1.
TEST(PrintPlan, BoxesAreInPrintOrderWithTheMatrixLast) {
  const auto& boxes = PrintBoxes();
  ASSERT_EQ(boxes.size(), 28u);
  EXPECT_EQ(boxes.front().key, "101");
  EXPECT_EQ(boxes.back().key, "Matrix");
  EXPECT_EQ(FindPrintBox("113"), FindPrintBox("108") + 1);
  EXPECT_EQ(FindPrintBox("121"), FindPrintBox("113") + 1);
  EXPECT_EQ(FindPrintBox("matrix"), FindPrintBox("Matrix"));
  EXPECT_EQ(FindPrintBox("106J-2"), -1);
}

TEST(PrintPlan, InitialTicksFollowTheCase) {
  // Keys returns these in box order, so the list must match PrintBoxes order exactly.
  const std::vector<std::string> always = {"101",    "106G",   "106H", "106I", "106J",
                                           "106Sum", "106Dec", "107",  "2030"};
  {
    TAnswer empty;
    empty.Set(0, 0, 3, "");  // a new case starts with Chapter 7 ticked
    EXPECT_EQ(Keys(InitialTicks(empty)), always);
  }
  struct Case {
    const char* box;
    std::function<void(TAnswer&)> answer;
  };
  const std::vector<Case> cases = {
      {"106AB", [](TAnswer& s) { s.Set(49, 0, 12, "1,000.00"); }},
      {"106C", [](TAnswer& s) { s.Set(49, 0, 12, "5"); }},
      {"106D", [](TAnswer& s) { s.Set(49, 0, 13, "250"); }},
      {"106EF", [](TAnswer& s) { s.Set(49, 0, 14, "1"); }},
      {"106EF", [](TAnswer& s) { s.Set(49, 0, 15, "1"); }},
      {"106J2", [](TAnswer& s) { s.Set(43, 0, 16, "X"); }},
      {"108", [](TAnswer& s) { s.Set(64, 0, 10, "Car loan"); }},
      {"108", [](TAnswer& s) { s.Set(65, 0, 4, "Lease"); }},
      {"113", [](TAnswer& s) { s.Set(105, 0, 10, "300"); }},
      {"122A1", [](TAnswer& s) { s.Set(0, 0, 3, "X"); }},
      {"122A1Supp", [](TAnswer& s) { s.Set(69, 0, 11, "X"); }},
      {"122A2", [](TAnswer& s) { s.Set(68, 0, 27, "X"); }},
      {"122C1", [](TAnswer& s) { s.Set(0, 0, 6, "X"); }},
      {"122C2", [](TAnswer& s) { s.Set(81, 0, 8, "X"); }},
  };
  // Each answer goes into a fresh store, so the box is ticked by that answer alone; the empty Set
  // at (0, 0, 3) keeps the start the same as the empty case above.
  for (const auto& c : cases) {
    TAnswer s;
    s.Set(0, 0, 3, "");  // a new store may start with Chapter 7 ticked
    c.answer(s);
    EXPECT_TRUE(InitialTicks(s)[FindPrintBox(c.box)]) << c.box;
  }
  // "X" means the upper-case letter only; an amount of 0 does not tick.
  TAnswer s;
  // Lower-case x where X ticks 122A1 leaves it clear, and an amount reading as zero leaves 106AB
  // clear where 1,000.00 ticks it.
  s.Set(0, 0, 3, "x");
  s.Set(49, 0, 12, "0.00");
  EXPECT_FALSE(InitialTicks(s)[FindPrintBox("122A1")]);
  EXPECT_FALSE(InitialTicks(s)[FindPrintBox("106AB")]);
}

// The boxes and the tree read one table of forms: each form has one box, whose caption is
// the form's title and whose name is the form's id without hyphens.
TEST(PrintPlan, BoxesTakeTheirCaptionsFromTheFormsTable) {
  // The set catches a form boxed twice, and comparing its size with Forms() afterwards catches a
  // form with no box, so boxes and forms pair one to one apart from the Matrix.
  std::set<std::string_view> boxed;
  for (const PrintBox& box : PrintBoxes()) {
    SCOPED_TRACE(box.key);
    if (box.key == "Matrix") {
      EXPECT_TRUE(box.form.empty());
      EXPECT_EQ(box.caption, "Creditor's Matrix");
      continue;
    }
    const FormInfo* form = FindForm(box.form);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(boxed.insert(form->id).second);
    EXPECT_EQ(box.caption, form->title);
    EXPECT_EQ(box.discontinued, form->discontinued);
    std::string key(form->id);
    std::erase(key, '-');
    EXPECT_EQ(box.key, key);
  }
  EXPECT_EQ(boxed.size(), Forms().size());
  struct Case {
    const char* key;
    std::string_view caption;
  };
  const Case cases[] = {
      {"106J2", "106J-2-Schedule J-2: Expenses for Separate Household of Debtor 2"},
      {"122A1Supp",
       "122A-1Supp-Statement of Exemption from Presumption of Abuse Under \xC2\xA7 707(b)(2)"},
      {"423", "423-Certification About a Financial Management Course (discontinued)"},
  };
  for (const auto& c : cases) EXPECT_EQ(PrintBoxes().at(FindPrintBox(c.key)).caption, c.caption);
}

// Form 423 was discontinued: the selection never ticks it by itself, even for a case whose
// Form 423 pages hold answers, but the user may still tick and print it for an older case.
TEST(PrintPlan, DiscontinuedForm423IsNeverTickedByDefault) {
  testing::TempDir dir;
  // Only the page type 90 template is written, which is enough for Available on box 423.
  testing::WriteBytes(dir / "PAGE90.RTF", TemplateHeader() + "\\pard 423 /*18/\\par\r\n}");
  TAnswer s;
  // A Debtor 2 last name makes 423 print continuation 1 as well, as the expected pages show.
  s.Set(0, 0, 28, "Garcia");  // Debtor 2
  s.Set(90, 0, 18, "/S/ Maria Garcia");
  s.Set(90, 1, 18, "/S/ Luis Garcia");
  s.Set(90, 0, 19, "Course provider");
  const size_t box = FindPrintBox("423");
  EXPECT_FALSE(InitialTicks(s)[box]);
  PrintPlan plan(s, dir.path());
  ASSERT_TRUE(plan.Available(box));
  EXPECT_FALSE(plan.Ticked(box));
  EXPECT_TRUE(plan.SetTicked(box, true));
  EXPECT_EQ(PrintPages(s, plan.Ticks()), (std::vector<PageRef>{{90, 0}, {90, 1}}));
}

TEST(PrintPlan, PagesInPrintOrderWithContinuations) {
  struct Case {
    const char* name;
    std::vector<bool> ticks;
    std::function<void(TAnswer&)> answer;
    std::vector<PageRef> pages;
  };
  // A PageRef is page type then continuation; continuation pages count from 1 after the first
  // page, while the matrix's SetPgCt(94, 3) gives continuations 0 to 2.
  const std::vector<Case> cases = {
      {"101 ends with the attorney page when it is filled",
       Ticks({"101"}),
       [](TAnswer& s) { s.Set(6, 0, 6, "Thomas Whitfield"); },
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}},
      {"101 ends with the self-filer page otherwise",
       Ticks({"101"}),
       [](TAnswer&) {},
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {7, 0}}},
      {"Schedule C without continuation pages",
       Ticks({"106C"}),
       [](TAnswer& s) { s.SetPgCt(27, 0); },
       {{26, 0}}},
      {"Schedule C with two continuation pages",
       Ticks({"106C"}),
       [](TAnswer& s) { s.SetPgCt(27, 2); },
       {{26, 0}, {27, 1}, {27, 2}}},
      {"Schedule D: both continuation types in turn",
       Ticks({"106D"}),
       [](TAnswer& s) {
         s.SetPgCt(29, 1);
         s.SetPgCt(30, 2);
       },
       {{28, 0}, {29, 1}, {30, 1}, {30, 2}}},
      {"423 for Debtor 2 when Debtor 2 has a last name",
       Ticks({"423"}),
       [](TAnswer& s) { s.Set(0, 0, 28, "Garcia"); },
       {{90, 0}, {90, 1}}},
      {"the matrix alone prints all its pages",
       Ticks({"Matrix"}),
       [](TAnswer& s) { s.SetPgCt(94, 3); },
       {{94, 0}, {94, 1}, {94, 2}}},
      {"113 comes after 108 and the matrix last",
       Ticks({"Matrix", "113", "108", "2030"}),
       [](TAnswer& s) {
         // Ticked as Matrix, 113, 108, 2030, the pages still come out as 108 (64, 65), 113 (97 to
         // 105), 2030 (95, 96) and the matrix page 94 last.
         s.SetPgCt(94, 1);
         for (int t = 106; t <= 114; ++t) s.SetPgCt(t, 0);
       },
       {{64, 0},
        {65, 0},
        {97, 0},
        {98, 0},
        {99, 0},
        {100, 0},
        {101, 0},
        {102, 0},
        {103, 0},
        {104, 0},
        {105, 0},
        {95, 0},
        {96, 0},
        {94, 0}}},
  };
  for (const auto& c : cases) {
    TAnswer s;
    c.answer(s);
    EXPECT_EQ(PrintPages(s, c.ticks), c.pages) << c.name;
  }
}

// A template folder holding the templates of Form 101 only.
void WriteForm101Templates(const std::filesystem::path& folder) {
  // Writes PAGE0.RTF to PAGE7.RTF, each a header, the page number and a field-8 marker, so only
  // Form 101 finds all its templates.
  std::filesystem::create_directories(folder);
  for (int t = 0; t <= 7; ++t)
    testing::WriteBytes(folder / ("PAGE" + std::to_string(t) + ".RTF"),
                        TemplateHeader() + "\\pard Page " + std::to_string(t) + " /*8/\\par\r\n}");
}

TEST(PrintPlan, OnlyBoxesWithTemplatesCanBeTicked) {
  testing::TempDir dir;
  WriteForm101Templates(dir.path());
  TAnswer s;
  PrintPlan plan(s, dir.path());
  // Availability follows the files on disk, and initial ticks are limited to available boxes, so
  // boxes every case would tick start clear here.
  for (size_t i = 0; i < plan.size(); ++i) {
    const bool is101 = plan.Box(i).key == "101";
    EXPECT_EQ(plan.Available(i), is101) << plan.Box(i).key;
    EXPECT_EQ(plan.Ticked(i), is101) << plan.Box(i).key;  // 106G etc. start clear here
  }
  const size_t g = FindPrintBox("106G");
  // Ticking an unavailable box is refused with false and leaves it clear; CheckAll below likewise
  // ticks available boxes only.
  EXPECT_FALSE(plan.SetTicked(g, true));
  EXPECT_FALSE(plan.Ticked(g));
  plan.ClearAll();
  EXPECT_FALSE(plan.AnyTicked());
  plan.CheckAll();
  EXPECT_EQ(Keys(plan.Ticks()), std::vector<std::string>{"101"});
}

TEST(PrintPlan, PrintSendOutcomes) {
  testing::TempDir dir;
  WriteForm101Templates(dir / "RTF");
  std::filesystem::create_directories(dir / "DAT");
  // Each page's parameter file holds one line; field 8 lies past it, so its parameter reads as 0
  // and Maria prints unfitted.
  for (int t = 0; t <= 7; ++t)
    testing::WriteBytes(dir / "DAT" / ("PAGE" + std::to_string(t) + ".DAT"), "0 0 0 0 0 0 0\r\n");
  struct Case {
    const char* name;
    std::vector<bool> ticks;
    PrintStatus status;
    int pages;
    std::vector<int> errors;
  };
  // Where a missing template falls decides the outcome: 106G first in print order ends the run
  // with 1601 and builds nothing, while 106G after Form 101 reports 1602 and the seven 101 pages
  // still print.
  const std::vector<Case> cases = {
      {"nothing ticked: nothing built", Ticks({}), PrintStatus::kNothingTicked, 0, {}},
      {"an empty matrix has no pages", Ticks({"Matrix"}), PrintStatus::kNoPages, 0, {}},
      {"Form 101 prints seven pages", Ticks({"101"}), PrintStatus::kPrinted, 7, {}},
      {"a first page without template ends the run",
       Ticks({"106G", "2030"}),
       PrintStatus::kFirstPageFailed,
       0,
       {1601}},
      {"a later page without template is left out",
       Ticks({"101", "106G"}),
       PrintStatus::kPrinted,
       7,
       {1602}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ErrorRecorder rec;
    TAnswer s;
    s.Set(0, 0, 8, "Maria");
    const PrintResult r = PrintSend(s, c.ticks, dir / "RTF", dir / "DAT", 0);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.pages, c.pages);
    EXPECT_EQ(rec.codes(), c.errors);
    // On success the document holds the merged first page and a later page joined with \page; any
    // other status leaves it empty.
    if (c.status == PrintStatus::kPrinted) {
      EXPECT_NE(r.document.find("Page 0 Maria"), std::string::npos);
      EXPECT_NE(r.document.find("\\page \\pard Page 7"), std::string::npos);
      EXPECT_EQ(r.fontSize, kSizeNote);
    } else {
      EXPECT_TRUE(r.document.empty());
    }
  }
}

TEST(PrintPlan, ParameterFilesLieBesideTheTemplatesElseInTheDataFolder) {
  testing::TempDir dir;
  const auto data = dir / "data";
  const auto own = dir / "own";
  for (const auto& folder : {data / "RTF", data / "DAT", own / "RTF", own / "DAT", dir / "bare"})
    std::filesystem::create_directories(folder);
  // The parameter folder is the DAT folder beside the template folder when one exists, else the
  // data folder's DAT; a trailing separator must not change which parent is used.
  EXPECT_EQ(ParamFolderFor(data / "RTF", data), data / "DAT");
  EXPECT_EQ(ParamFolderFor(own / "RTF", data), own / "DAT");
  EXPECT_EQ(ParamFolderFor(own / "RTF" / "", data), own / "DAT");  // a trailing separator
  EXPECT_EQ(ParamFolderFor(dir / "bare", data), data / "DAT");     // no DAT beside it
}

}  // namespace
}  // namespace tessaly
