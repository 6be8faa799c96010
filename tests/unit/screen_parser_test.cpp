#include <gtest/gtest.h>

#include <string>

#include "screens/screen_model.h"

namespace tessaly {
namespace {

const char* kSample = R"(format: 1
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

TEST(ScreenParser, ReadsItemsControlsAndPlacesBlocks) {
  const auto r = ParseScreenText(kSample, "page28.psf");
  ASSERT_TRUE(r.screen) << r.error;
  const Screen& s = *r.screen;
  EXPECT_EQ(s.page, 28);
  EXPECT_EQ(s.form, "106D");
  EXPECT_EQ(s.header, "caption");
  ASSERT_EQ(s.items.size(), 6u);  // line, part, placed line, two rows of the plain block, table
  EXPECT_EQ(s.items[0].kind, ItemKind::kLine);
  EXPECT_EQ(s.items[0].number, "1.");
  EXPECT_EQ(s.items[2].kind, ItemKind::kLine);
  EXPECT_EQ(s.items[2].number, "2.1");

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
  const auto bound = s.BoundControls();
  ASSERT_EQ(bound.size(), std::size(expected));
  for (size_t i = 0; i < bound.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bound[i]->kind, expected[i].kind);
    EXPECT_EQ(bound[i]->field, expected[i].field);
    EXPECT_EQ(bound[i]->Tag(), expected[i].tag);
    EXPECT_EQ(bound[i]->ObjectName(), expected[i].name);
  }
  EXPECT_EQ(bound[3]->style, "EditOverrideable");
  EXPECT_DOUBLE_EQ(bound[3]->width, 1.3);
  EXPECT_EQ(bound[0]->text, "No.");
  EXPECT_EQ(bound[13]->help, (std::vector<std::string>{"a", "b"}));
}

TEST(ScreenParser, RefusesBrokenFilesNamingTheLine) {
  struct Case {
    const char* name;
    std::string text;
    std::string message;  // part of the error
  } cases[] = {
      {"not yaml", "format: 1\npage: [1,\n", "page9.psf, line "},
      {"wrong format", "format: 2\npage: 1\nitems: []\n", "line 1: format 2 is not read"},
      {"missing items", "format: 1\npage: 1\n", "\"items\" is missing"},
      {"field too large", "format: 1\npage: 1\nitems:\n  - row: [{text: 201}]\n",
       "line 4: field 201 is outside 0..200"},
      {"offset outside a block", "format: 1\npage: 1\nitems:\n  - row: [{text: +3}]\n",
       "only allowed inside a block"},
      {"unknown key", "format: 1\npage: 1\nitems:\n  - row: [{txt: 3}]\n",
       "unknown control key \"txt\""},
      {"two kinds", "format: 1\npage: 1\nitems:\n  - row: [{text: 3, amount: 4}]\n",
       "exactly one kind"},
      {"bad style", "format: 1\npage: 1\nitems:\n  - row: [{text: 3, style: Red}]\n",
       "unknown style \"Red\""},
      {"radio without group", "format: 1\npage: 1\nitems:\n  - row: [{radio: 3}]\n",
       "needs its group"},
      {"unknown block", "format: 1\npage: 1\nitems:\n  - {block: x, at: 3}\n",
       "no block named \"x\""},
      {"block placing itself",
       "format: 1\npage: 1\nblocks:\n  b:\n    - {block: b, at: +1}\nitems:\n  - {block: b, at: "
       "3}\n",
       "places itself"},
      {"block pushed past 200",
       "format: 1\npage: 1\nblocks:\n  b:\n    - row: [{text: +5}]\nitems:\n  - {block: b, at: "
       "198}\n",
       "field 203 is outside"},
      {"empty file", "", "a screen file is a map"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = ParseScreenText(c.text, "page9.psf");
    EXPECT_FALSE(r.screen);
    EXPECT_NE(r.error.find(c.message), std::string::npos) << r.error;
    EXPECT_EQ(r.error.rfind("page9.psf, line ", 0), 0u) << r.error;
  }
  const auto missing = LoadScreenFile("/nonexistent/page3.psf");
  EXPECT_FALSE(missing.screen);
  EXPECT_NE(missing.error.find("page3.psf"), std::string::npos);
}

}  // namespace
}  // namespace tessaly
