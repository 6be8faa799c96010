// The screens of Schedule D (page types 28, 29 and 30) as the installation ships them: each
// loads with the form's header, places every creditor's fields where the creditor copy, paste
// and alphabetizing look for them, and makes the digit boxes of the digit-box editing. How each
// field is bound for the calculation and the field tables is the field contract's
// (field_contract_test.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/header_copies.h"
#include "case/creditor_blocks.h"
#include "screens/field_display.h"
#include "screens/field_editing.h"
#include "screens/screen_model.h"
#include "support/installed_screens.h"

namespace tessaly {
namespace {

const std::filesystem::path& kScreenFolder = testing::kInstalledScreenFolder;
constexpr int kFirstPage = 28, kAdditionalPage = 29, kOthersPage = 30;
const std::vector<int> kScheduleDPages = {kFirstPage, kAdditionalPage, kOthersPage};

const Screen& ScheduleDScreen(int pageType) {
  return testing::InstalledScreen(pageType);
}
using testing::BoundAt;

const std::vector<int>& BlockStarts(int pageType) {
  static std::map<int, std::vector<int>> starts;
  auto& out = starts[pageType];
  if (out.empty())
    for (const CreditorBlocks& b : kCreditorBlocks)
      if (b.type == pageType)
        for (int first : b.firstFields)
          if (first > 0) out.push_back(first);
  return out;
}

TEST(ScheduleDScreens, LoadWithTheHeaderTheCalculationFills) {
  for (int t : kScheduleDPages) {
    SCOPED_TRACE("page type " + std::to_string(t));
    const auto parsed = LoadScreenFile((kScreenFolder / ScreenFileName(t)).string());
    ASSERT_TRUE(parsed.screen) << parsed.error;
    const Screen& s = *parsed.screen;
    EXPECT_EQ(s.page, t);
    EXPECT_EQ(s.form, "106D");
    const HeaderKind kind = HeaderKindOf(t);
    ASSERT_NE(kind, HeaderKind::kNone);
    EXPECT_EQ(s.header, kind == HeaderKind::kCaseCaption ? "caption" : "debtor");
    const int headerFields = kind == HeaderKind::kCaseCaption ? 9 : 4;
    for (int f = 0; f < headerFields; ++f) EXPECT_EQ(BoundAt(s, f), nullptr) << "field " << f;
    // The control that takes the focus when the page is shown is an entry of the page.
    const int tag = FirstField(t);
    bool found = false;
    for (const ScreenControl* c : s.BoundControls())
      found = found || (c->Tag() == tag && c->kind != ControlKind::kOutput);
    EXPECT_TRUE(found) << "no entry with Tag " << tag;
  }
}

constexpr auto kEdit = ControlKind::kEdit;
constexpr auto kCheck = ControlKind::kCheck;

void ExpectBinding(int page, int field, ControlKind kind, int editKind, const std::string& style,
                   int chars, const std::string& what) {
  SCOPED_TRACE("page type " + std::to_string(page) + ", field " + std::to_string(field) + ": " +
               what);
  const ScreenControl* c = BoundAt(ScheduleDScreen(page), field);
  ASSERT_NE(c, nullptr) << "not bound";
  EXPECT_EQ(c->kind, kind);
  if (kind == kEdit) {
    EXPECT_EQ(c->editKind, editKind);
  }
  EXPECT_EQ(c->style, style);
  EXPECT_EQ(c->maxChars, chars);
}

// A creditor's place in its block, as the creditor copy, paste and alphabetizing move it.
struct Slot {
  int offset;
  ControlKind kind;
  int editKind;
  int chars;
  const char* what;
  const char* style = "";  // computed fields: the style that lets the user override them
};

const std::vector<Slot> kRecordSlots = {
    {0, kEdit, kEditText, 0, "name"},     {1, kEdit, kEditText, 0, "number"},
    {2, kEdit, kEditText, 0, "street"},   {3, kEdit, kEditText, 0, "second address line"},
    {4, kEdit, kEditText, 0, "city"},     {5, kEdit, kEditText, 2, "state"},
    {6, kEdit, kEditText, 0, "ZIP Code"},
};

const std::vector<Slot> kSecuredClaimSlots = [] {
  std::vector<Slot> slots = kRecordSlots;
  const std::vector<Slot> more = {
      {7, kCheck, 0, 0, "Debtor 1 only"},
      {8, kCheck, 0, 0, "Debtor 2 only"},
      {9, kCheck, 0, 0, "Debtor 1 and Debtor 2 only"},
      {10, kCheck, 0, 0, "at least one of the debtors and another"},
      {11, kCheck, 0, 0, "community debt"},
      {12, kEdit, kEditText, 0, "date debt was incurred"},
      {13, kEdit, kEditText, 0, "property that secures the claim"},
      {14, kCheck, 0, 0, "contingent"},
      {15, kCheck, 0, 0, "unliquidated"},
      {16, kCheck, 0, 0, "disputed"},
      {17, kCheck, 0, 0, "lien: an agreement"},
      {18, kCheck, 0, 0, "lien: statutory"},
      {19, kCheck, 0, 0, "lien: judgment"},
      {20, kCheck, 0, 0, "lien: other"},
      {21, kEdit, kEditText, 0, "the other lien"},
      {22, kEdit, kEditText, 1, "account digit 1"},
      {23, kEdit, kEditText, 1, "account digit 2"},
      {24, kEdit, kEditText, 1, "account digit 3"},
      {25, kEdit, kEditText, 1, "account digit 4"},
      {26, kEdit, kEditAmount, 0, "Column A, amount of claim"},
      {27, kEdit, kEditAmount, 0, "Column B, value of collateral"},
      {28, kEdit, kEditAmount, 0, "Column C, unsecured portion", "EditOverrideable"},
  };
  slots.insert(slots.end(), more.begin(), more.end());
  return slots;
}();

const std::vector<Slot> kNotifiedSlots = [] {
  std::vector<Slot> slots = kRecordSlots;
  for (int i = 0; i < 4; ++i) slots.push_back({8 + i, kEdit, kEditText, 1, "account digit"});
  return slots;
}();

// Every field of a creditor's block is one that travels with the creditor: an entry in a place
// the slots do not name would be left behind by a cut, a paste or the alphabetizing.
TEST(ScheduleDScreens, CreditorBlocksHoldTheSlotsAndNothingElse) {
  struct Family {
    int page;
    int span;  // the block's fields from its first; the line number after it is not its own
    const std::vector<Slot>& slots;
  };
  const std::vector<Family> families = {
      {kFirstPage, 29, kSecuredClaimSlots},
      {kAdditionalPage, 29, kSecuredClaimSlots},
      {kOthersPage, 12, kNotifiedSlots},
  };
  for (const Family& family : families) {
    ASSERT_FALSE(BlockStarts(family.page).empty()) << family.page;
    for (int first : BlockStarts(family.page)) {
      std::set<int> named;
      for (const Slot& s : family.slots) {
        named.insert(s.offset);
        ExpectBinding(family.page, first + s.offset, s.kind, s.editKind, s.style, s.chars,
                      "block at " + std::to_string(first) + ", " + s.what);
      }
      for (int offset = 0; offset < family.span; ++offset) {
        if (named.count(offset)) continue;
        EXPECT_EQ(BoundAt(ScheduleDScreen(family.page), first + offset), nullptr)
            << "page type " << family.page << ", block at " << first << ": +" << offset
            << " is no creditor slot";
      }
    }
  }
}

// A digit typed into a digit box sends a Tab: the boxes are exactly the single-character
// entries, and each box but the last of its run is followed by the next one in reading order.
TEST(ScheduleDScreens, DigitBoxesAreSingleCharactersInTypingOrder) {
  for (int t : kScheduleDPages) {
    const auto bound = ScheduleDScreen(t).BoundControls();
    for (size_t i = 0; i < bound.size(); ++i) {
      const ScreenControl& c = *bound[i];
      SCOPED_TRACE("page type " + std::to_string(t) + ", field " + std::to_string(c.field));
      const bool single = c.kind == kEdit && c.maxChars == 1;
      EXPECT_EQ(single, IsDigitBox(t, c.field));
      if (!single || !IsDigitBox(t, c.field + 1)) continue;
      ASSERT_LT(i + 1, bound.size());
      EXPECT_EQ(bound[i + 1]->field, c.field + 1) << "the Tab does not reach the next box";
    }
  }
}

}  // namespace
}  // namespace tessaly
