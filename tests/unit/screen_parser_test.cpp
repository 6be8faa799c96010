/*
 * Tests the screen-file parser: each test hands screen text to ParseScreenText, or a path to
 * LoadScreenFile, and checks the parsed Screen, its items and the controls BoundControls lists, or
 * the error text. Shared blocks are served by an in-memory BlockSource, so the placement tests
 * touch no disk. An error is checked only at its start, which is always the source name and line.
 * The ScreenFiles tests cover how a folder's files map to page types, and check that every
 * installed screen loads and every installed block file is placed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "screens/screen_model.h"
#include "support/test_support.h"

namespace tessaly {
namespace {

const char* kSample = R"(format: 2
page: 28
form: "106D"
title: "Schedule D"
header: caption
blocks:
  claim:
    - row: [{text: +0, width: 3.0, hint: "Creditor's Name"}]
    - row: ["Amount of claim", {amount: +26, width: 1.3, style: editoverrideable}]
items:
  - line: "1."
    question: "Do any creditors have claims secured by your property?"
    items:
      - row: [{check: 9, caption: "No."}, {check: 10, caption: "Yes."}]
  - part: "Part 1: List All Secured Claims"
  - {block: claim, at: 11, line: "2.1"}
  - {block: claim, at: 40}
  - table:
      columns: ["", "Column A"]
      rows:
        - [{estimate: 12}, {percent: 13}, {whole: 14}, {count: 15}]
        - [{radio: 16, group: g}, {memo: 17, lines: 3}, {output: 18}, {text: 19, help: [a, b]}]
)";

// A screen of the page type 9 with the given items (and top-level keys before them).
std::string Screen9(const std::string& items, const std::string& top = "") {
  return "format: 2\npage: 9\n" + top + "items:\n" + items;
}

// Shared blocks held in memory, by name.
BlockSource Blocks(std::map<std::string, std::string> files) {
  // The map is moved into the lambda, so the source outlives the call that built it; Blocks({})
  // knows no block at all.
  return [files = std::move(files)](const std::string& name) -> std::optional<BlockText> {
    const auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    // This name is what errors and Screen::sources report for the block, though nothing is read
    // from disk.
    return BlockText{it->second, "blocks/" + name + ".yaml"};
  };
}

TEST(ScreenParser, ReadsItemsControlsAndPlacesBlocks) {
  // The file name given here is only the label used in Location and in errors.
  const auto r = ParseScreenText(kSample, "page28.psf");
  ASSERT_TRUE(r.screen) << r.error;
  const Screen& s = *r.screen;
  EXPECT_EQ(s.page, 28);
  EXPECT_EQ(s.form, "106D");
  EXPECT_EQ(s.header, "caption");
  // Placing claim at 11 with a line label makes one line item; placing it at 40 with no label
  // spreads its two rows into the page, giving 1 + 1 + 1 + 2 + 1 = 6.
  ASSERT_EQ(s.items.size(), 6u);  // line, part, placed line, two rows of the plain block, table
  EXPECT_EQ(s.items[0].kind, ItemKind::kLine);
  EXPECT_EQ(s.items[0].number, "1.");
  EXPECT_EQ(s.items[2].kind, ItemKind::kLine);
  EXPECT_EQ(s.items[2].number, "2.1");

  // The tag depends on the control kind: checks, radios, memos and outputs keep the field number;
  // text, estimate and help entries add 1000, amount 2000, percent 3000, whole 4000 and count
  // 5000.
  struct Expect {
    ControlKind kind;
    int field, tag;
    const char* name;
  } expected[] = {
      {ControlKind::kCheck, 9, 9, "check_9"},
      {ControlKind::kCheck, 10, 10, "check_10"},
      {ControlKind::kEdit, 11, 1011, "edit_11"},
      {ControlKind::kEdit, 37, 2037, "edit_37"},
      {ControlKind::kEdit, 40, 1040, "edit_40"},
      {ControlKind::kEdit, 66, 2066, "edit_66"},
      {ControlKind::kEstimate, 12, 1012, "estimate_12"},
      {ControlKind::kEdit, 13, 3013, "edit_13"},
      {ControlKind::kEdit, 14, 4014, "edit_14"},
      {ControlKind::kEdit, 15, 5015, "edit_15"},
      {ControlKind::kRadio, 16, 16, "radio_16"},
      {ControlKind::kMemo, 17, 17, "memo_17"},
      {ControlKind::kOutput, 18, 18, "output_18"},
      {ControlKind::kEdit, 19, 1019, "editHelp_19"},
  };
  // Placed offsets add to the base: +0 and +26 at 11 give 11 and 37, and at 40 give 40 and 66.
  const auto bound = s.BoundControls();
  ASSERT_EQ(bound.size(), std::size(expected));
  for (size_t i = 0; i < bound.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bound[i]->kind, expected[i].kind);
    EXPECT_EQ(bound[i]->field, expected[i].field);
    EXPECT_EQ(bound[i]->Tag(), expected[i].tag);
    EXPECT_EQ(bound[i]->ObjectName(), expected[i].name);
  }
  // bound[3] is the amount at 37 from the second placement's start; the lowercase
  // "editoverrideable" in the sample comes back as "EditOverrideable".
  EXPECT_EQ(bound[3]->style, "EditOverrideable");
  EXPECT_DOUBLE_EQ(bound[3]->width, 1.3);
  EXPECT_EQ(bound[0]->text, "No.");
  EXPECT_EQ(bound[13]->help, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(s.Location(*bound[0]), "page28.psf, line 14");
  EXPECT_EQ(s.Location(*bound[3]), "page28.psf, line 9");  // inside the block
}

TEST(ScreenParser, RefusesBrokenFilesNamingTheLine) {
  // The leading newline lets the text follow "blocks:" directly; it defines block b with one
  // control at offset +5.
  const std::string twoLines = "\n  b:\n    - row: [{text: +5}]\n";
  struct Case {
    const char* name;
    std::string text;
    std::string message;  // part of the error, after "page9.psf, line "
  } cases[] = {
      {"not yaml", "format: 2\npage: [1,\n", ""},
      {"format 1", "format: 1\npage: 1\nitems: []\n", "1: format 1 is not read"},
      {"missing items", "format: 2\npage: 1\n", "1: the key \"items\" is missing"},
      {"unknown top key", Screen9("  - note: x\n", "colour: red\n"), "3: unknown key \"colour\""},
      {"top key twice", Screen9("  - note: x\n", "page: 9\n"), "3: the key \"page\" twice"},
      {"unknown header", Screen9("  - note: x\n", "header: top\n"), "3: unknown header \"top\""},
      {"field too large", Screen9("  - row: [{text: 201}]\n"), "4: field 201 is outside 0..200"},
      {"negative field", Screen9("  - row: [{text: -1}]\n"), "4: an offset (-1) is only"},
      {"offset outside a block", Screen9("  - row: [{text: +3}]\n"), "4: an offset (+3) is only"},
      {"unknown control key", Screen9("  - row: [{txt: 3}]\n"), "4: unknown control key \"txt\""},
      {"two kinds", Screen9("  - row: [{text: 3, amount: 4}]\n"), "4: a control names exactly"},
      {"attribute twice", Screen9("  - row: [{text: 3, width: 1, width: 2}]\n"),
       "4: the key \"width\" twice"},
      {"unknown style", Screen9("  - row: [{text: 3, style: Red}]\n"), "4: unknown style \"Red\""},
      {"style of a memo", Screen9("  - row: [{memo: 3, style: EditReadOnly}]\n"),
       "4: only edit fields and check boxes take a style"},
      {"unknown role", Screen9("  - row: [{output: 3, role: title}]\n"),
       "4: unknown role \"title\""},
      {"role of the wrong control", Screen9("  - row: [{text: 3, role: amended}]\n"),
       "4: the role \"amended\" does not belong"},
      {"role of the wrong item", Screen9("  - note: x\n    role: footer\n"),
       "5: the role \"footer\" does not belong"},
      {"caption role below the top", Screen9("  - note: x\n  - {note: y, role: caption}\n"),
       "5: the role \"caption\" belongs to the items at the top"},
      {"caption role under a header", Screen9("  - {note: y, role: caption}\n", "header: debtor\n"),
       "5: the role \"caption\" belongs to the items at the top"},
      {"second footer", Screen9("  - {row: [a], role: footer}\n  - {row: [b], role: footer}\n"),
       "5: the role \"footer\" is given to a second row"},
      {"footer inside a line",
       Screen9("  - line: \"1.\"\n    items:\n      - {row: [a], role: footer}\n"),
       "6: the role \"footer\" belongs to a row of the page itself"},
      {"debtor heading outside a line", Screen9("  - {heading: A, role: debtor1}\n"),
       "4: the role \"debtor1\" belongs to a heading inside a line"},
      {"unknown key of an item", Screen9("  - part: x\n    items: []\n"),
       "5: unknown key \"items\" of a part"},
      {"unknown table order", Screen9("  - table: {order: diagonal, rows: []}\n"),
       "4: unknown order \"diagonal\""},
      {"field bound twice", Screen9("  - row: [{text: 3}]\n  - row: [{check: 3}]\n"),
       "5: field 3 is bound twice (first at page9.psf, line 4)"},
      {"radio without group", Screen9("  - row: [{radio: 3}]\n"), "4: a radio button needs"},
      {"group of a text", Screen9("  - row: [{text: 3, group: g}]\n"),
       "4: only check boxes and radio buttons have a group"},
      {"chars of a digit box", Screen9("  - row: [{digit: 3, chars: 2}]\n"),
       "4: only text fields take chars"},
      {"unknown block", Screen9("  - {block: x, at: 3}\n"), "4: no block named \"x\""},
      {"unknown key of a placement",
       Screen9("  - {block: b, at: 3, times: 2}\n", "blocks:" + twoLines),
       "7: unknown key \"times\" of a placed block"},
      {"repeat without step", Screen9("  - {block: b, at: 3, count: 2}\n", "blocks:" + twoLines),
       "7: a block placed more than once needs its step"},
      {"repeat overlapping",
       Screen9("  - {block: b, at: 3, step: 0, count: 2}\n", "blocks:" + twoLines),
       "7: step must be above 0"},
      {"repeat past 200",
       Screen9("  - {block: b, at: 100, step: 60, count: 3}\n", "blocks:" + twoLines),
       "7: placement 3 starts at field 220"},
      {"block placing itself",
       Screen9("  - {block: b, at: 3}\n", "blocks:\n  b:\n    - {block: b, at: +1}\n"),
       "5: block \"b\" places itself"},
      {"block pushed past 200", Screen9("  - {block: b, at: 198}\n", "blocks:" + twoLines),
       "5: field 203 is outside"},
      {"pdf that is a text", Screen9("  - note: x\n", "pdf: none\n"), "3: pdf is a map or a list"},
      {"empty file", "", "1: a screen file is a map"},
  };
  // Blocks({}) means any block name a case places must come from the screen's own blocks key.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = ParseScreenText(c.text, "page9.psf", Blocks({}));
    EXPECT_FALSE(r.screen);
    // rfind(prefix, 0) == 0 holds only when the error starts with the prefix, so each message need
    // be only the beginning of the error.
    EXPECT_EQ(r.error.rfind("page9.psf, line " + c.message, 0), 0u) << r.error;
  }
  // A missing file gives no screen and an error that names the file.
  const auto missing = LoadScreenFile("/nonexistent/page3.psf");
  EXPECT_FALSE(missing.screen);
  EXPECT_NE(missing.error.find("page3.psf"), std::string::npos);
}

// A block placed n times: fields at base + i * step, labels from the pattern or a field.
TEST(ScreenParser, RepeatsABlockWithDerivedOrWrittenLineNumbers) {
  // The two checks share the group "who" inside the block; the loop below checks that each
  // placement gets a group of its own.
  const std::string blocks =
      "blocks:\n  claim:\n    - row: [{text: +0}, {check: +1, group: who}, {check: +2, group: "
      "who}]\n";
  // The first placement numbers from 1, giving bases 10, 15, 20 and labels 2.1 to 2.3; the second
  // starts n at 4, giving bases 30 and 33 and labels (4) and (5).
  const auto derived = ParseScreenText(
      Screen9("  - {block: claim, at: 10, step: 5, count: 3, line: \"2.{n}\"}\n"
              "  - {block: claim, at: 30, step: 3, count: 2, first: 4, line: \"({n})\"}\n",
              blocks),
      "page9.psf");
  ASSERT_TRUE(derived.screen) << derived.error;
  const auto& items = derived.screen->items;
  ASSERT_EQ(items.size(), 5u);
  const char* labels[] = {"2.1", "2.2", "2.3", "(4)", "(5)"};
  const int bases[] = {10, 15, 20, 30, 33};
  for (size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(items[i].kind, ItemKind::kLine);
    EXPECT_EQ(items[i].number, labels[i]);
    EXPECT_FALSE(items[i].numberControl);
    ASSERT_EQ(items[i].items.size(), 1u);
    const auto& row = items[i].items[0].controls;
    EXPECT_EQ(row[0].field, bases[i]);
    EXPECT_EQ(row[2].field, bases[i] + 2);
    // Each placement's "check one" group is its own.
    EXPECT_EQ(row[1].group, row[2].group);
    // Only neighbours are compared, so this shows that consecutive placements differ, not that all
    // five groups are distinct.
    if (i > 0) {
      EXPECT_NE(row[1].group, items[i - 1].items[0].controls[1].group);
    }
  }

  // The number written in the field just before each block: an entry field, bound first.
  const auto written = ParseScreenText(
      Screen9("  - {block: claim, at: 5, step: 4, count: 2, line_field: -1}\n", blocks),
      "page9.psf");
  // line_field: -1 puts the line number in the field just before each base: with bases 5 and 9
  // those are fields 4 and 8.
  ASSERT_TRUE(written.screen) << written.error;
  std::vector<int> fields;
  for (const ScreenControl* c : written.screen->BoundControls()) fields.push_back(c->field);
  // Each number field comes before its block's fields in the bound order.
  EXPECT_EQ(fields, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11}));
  // items[1] is the second placement, whose number field is 8; its tag 1008 shows it is bound as a
  // text entry.
  const auto& number = written.screen->items[1].numberControl;
  ASSERT_TRUE(number);
  EXPECT_EQ(number->Tag(), 1008);
  // A line whose number is entered in a field carries no written label.
  EXPECT_TRUE(written.screen->items[1].number.empty());
}

// Blocks shared by several screens live in files of their own, found by name; a mistake in
// one is reported with the block file's name and line.
TEST(ScreenParser, PlacesSharedBlockFilesAndNamesTheirLines) {
  const std::string claim = "format: 2\nblock: claim\nitems:\n  - row: [{text: +0}, {digit: +1}]\n";
  const auto r = ParseScreenText(Screen9("  - {block: claim, at: 7, line: \"1.\"}\n"), "page9.psf",
                                 Blocks({{"claim", claim}}));
  ASSERT_TRUE(r.screen) << r.error;
  // The screen lists its own file first and then each block file it read.
  EXPECT_EQ(r.screen->sources, (std::vector<std::string>{"page9.psf", "blocks/claim.yaml"}));
  const auto bound = r.screen->BoundControls();
  ASSERT_EQ(bound.size(), 2u);
  // Placed at 7, the digit at +1 lands on field 8, a one-character entry that takes digits only
  // and carries a text-entry tag.
  EXPECT_EQ(bound[1]->field, 8);
  EXPECT_TRUE(bound[1]->digitsOnly);
  EXPECT_EQ(bound[1]->maxChars, 1);
  EXPECT_EQ(bound[1]->Tag(), 1008);
  EXPECT_EQ(r.screen->Location(*bound[1]), "blocks/claim.yaml, line 4");

  struct Case {
    const char* name;
    std::string block;
    std::string error;
  } cases[] = {
      {"unknown key", "format: 2\nblock: claim\nitems:\n  - row: [{txt: +0}]\n",
       "blocks/claim.yaml, line 4: unknown control key \"txt\""},
      {"another block's name", "format: 2\nblock: other\nitems: []\n",
       "blocks/claim.yaml, line 2: the file holds the block \"other\""},
      {"not yaml", "format: 2\nblock: [\n", "blocks/claim.yaml, line "},
      {"pushed past 200", "format: 2\nblock: claim\nitems:\n  - row: [{text: +195}]\n",
       "blocks/claim.yaml, line 4: field 202 is outside"},
      {"a field of the screen again", "format: 2\nblock: claim\nitems:\n  - row: [{text: +3}]\n",
       "blocks/claim.yaml, line 4: field 10 is bound twice (first at page9.psf, line 4)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto bad = ParseScreenText(Screen9("  - row: [{text: 10}]\n  - {block: claim, at: 7}\n"),
                                     "page9.psf", Blocks({{"claim", c.block}}));
    EXPECT_FALSE(bad.screen);
    EXPECT_EQ(bad.error.rfind(c.error, 0), 0u) << bad.error;
  }
}

// Roles, "check one" groups, tables read by columns and the reserved print mapping.
TEST(ScreenParser, ReadsRolesGroupsColumnOrderAndKeepsThePdfSection) {
  // The table is read by columns, the footer row is the last page item, and the pdf key is the
  // third line of the file.
  const auto r = ParseScreenText(
      Screen9(
          "  - heading: \"Who you are\"\n    role: caption\n"
          "  - row: [{check: 3, group: chapter}, {check: 4, group: chapter},\n"
          "          {check: 5, caption: \"Amended\", role: amended}]\n"
          "  - line: \"4.\"\n    items:\n"
          "      - {heading: \"First\", role: debtor1}\n"
          "      - {heading: \"Second\", role: debtor2}\n"
          "  - table:\n      order: columns\n"
          "      rows:\n        - [{text: 10}, {text: 20}]\n        - [{text: 11}, {text: 21}]\n"
          "  - row: [\"page\", {output: 30, role: page-number}, {output: 31, role: page-count}]\n"
          "    role: footer\n",
          "pdf:\n  page: 1\n  fields: [{to: \"Debtor1.Name\", from: [8, 9]}]\n"),
      "page9.psf");
  ASSERT_TRUE(r.screen) << r.error;
  const Screen& s = *r.screen;
  std::vector<ScreenRole> itemRoles;
  for (const auto& item : s.items) itemRoles.push_back(item.role);
  EXPECT_EQ(itemRoles,
            (std::vector<ScreenRole>{ScreenRole::kCaption, ScreenRole::kNone, ScreenRole::kNone,
                                     ScreenRole::kNone, ScreenRole::kFooter}));
  ASSERT_EQ(s.items[2].items.size(), 2u);
  EXPECT_EQ(s.items[2].items[0].role, ScreenRole::kDebtor1);
  EXPECT_EQ(s.items[2].items[1].role, ScreenRole::kDebtor2);
  std::vector<int> fields;
  std::vector<ScreenRole> roles;
  for (const ScreenControl* c : s.BoundControls()) {
    fields.push_back(c->field);
    roles.push_back(c->role);
  }
  // Column order sets the bound order: 10 and 11 of the first column come before 20 and 21.
  EXPECT_EQ(fields, (std::vector<int>{3, 4, 5, 10, 11, 20, 21, 30, 31}));
  EXPECT_EQ(roles[2], ScreenRole::kAmended);
  EXPECT_EQ(roles[7], ScreenRole::kPageNumber);
  EXPECT_EQ(roles[8], ScreenRole::kPageCount);
  EXPECT_EQ(s.items[1].controls[0].group, "chapter");
  EXPECT_EQ(s.items[1].controls[1].group, "chapter");
  EXPECT_TRUE(s.items[1].controls[2].group.empty());
  // The table keeps its rows as written.
  EXPECT_EQ(s.items[3].cells[0][1].field, 20);
  // The pdf section is kept as text together with the line it starts on, for later use.
  EXPECT_EQ(s.pdfLine, 3);
  EXPECT_NE(s.pdf.find("Debtor1.Name"), std::string::npos) << s.pdf;
}

// One rule names the files of a screen folder: screens by page type, blocks below blocks/.
TEST(ScreenFiles, ScreensAreNamedByPageTypeAndBlocksLiveApart) {
  struct Case {
    const char* name;
    std::optional<int> type;
  } cases[] = {{"page0.psf", 0},   {"page199.psf", 199}, {"page29.psf", 29},    {"page200.psf", {}},
               {"page07.psf", {}}, {"page.psf", {}},     {"page3.psf.bak", {}}, {"Page3.psf", {}},
               {"page3.yaml", {}}, {"page-1.psf", {}},   {"pagex.psf", {}},     {"claim.yaml", {}}};
  // Only lowercase "page" followed by 0 to 199 without a leading zero and ending in ".psf" names a
  // screen; anything else gets no page type.
  for (const auto& c : cases) EXPECT_EQ(ScreenFilePageType(c.name), c.type) << c.name;
  // Blocks live in the blocks folder below the screen folder, named after the block with a .yaml
  // ending.
  EXPECT_EQ(BlockFilePath("/data/PSF", "secured_claim"),
            std::filesystem::path("/data/PSF/blocks/secured_claim.yaml"));

  testing::TempDir dir;
  testing::WriteBytes(dir / "page3.psf", "");
  testing::WriteBytes(dir / "page12.psf", "");
  testing::WriteBytes(dir / "notes.txt", "");
  std::filesystem::create_directories(dir / "blocks");
  // A screen-like name inside blocks/ must be ignored, as must notes.txt, leaving two screens.
  testing::WriteBytes(dir / "blocks" / "page4.psf", "");
  std::error_code ec;
  const auto files = ListScreenFiles(dir.path(), ec);
  EXPECT_FALSE(ec);
  ASSERT_EQ(files.size(), 2u);
  // Files are keyed by page type, so page3 comes before page12 although the names would sort the
  // other way.
  EXPECT_EQ(files.begin()->first, 3);
  EXPECT_EQ(files.rbegin()->second, dir / "page12.psf");
}

// Every installed screen loads under its page type, and every installed block file is placed
// by a screen (Schedule D's claim by its first and its additional pages).
TEST(ScreenFiles, EveryInstalledScreenLoadsAndEveryBlockFileIsPlaced) {
  // Reads the screen files from the source tree, so every shipped screen and block file is
  // checked.
  const std::filesystem::path psf = std::filesystem::path(TESSALY_SOURCE_DATA_DIR) / "PSF";
  std::error_code ec;
  const auto files = ListScreenFiles(psf, ec);
  ASSERT_FALSE(ec) << ec.message();
  ASSERT_FALSE(files.empty());
  std::map<std::string, std::vector<int>> placedBy;  // block file name -> page types
  for (const auto& [type, file] : files) {
    SCOPED_TRACE(file.string());
    const auto r = LoadScreenFile(file.string());
    ASSERT_TRUE(r.screen) << r.error;
    EXPECT_EQ(r.screen->page, type);
    // sources[0] is the screen itself; every later entry is a block file it placed.
    for (size_t i = 1; i < r.screen->sources.size(); ++i)
      placedBy[std::filesystem::path(r.screen->sources[i]).filename().string()].push_back(type);
  }
  // A block file that no screen names in its sources fails here.
  for (const auto& entry : std::filesystem::directory_iterator(psf / "blocks", ec))
    EXPECT_TRUE(placedBy.count(entry.path().filename().string()))
        << entry.path() << " is placed by no screen";
  // ListScreenFiles yields the screens in page-type order, so the block is recorded as placed by
  // 28 and then 29.
  EXPECT_EQ(placedBy["secured_claim.yaml"], (std::vector<int>{28, 29}));
}

}  // namespace
}  // namespace tessaly
