// The screens of the voluntary petition (page types 0 to 7) as the installation ships them:
// every screen file of the data folder loads and binds each field once, the pages show the
// header the calculation fills, and the estimate boxes follow their ranges. How each field is
// bound for the calculation and the field tables is the field contract's
// (field_contract_test.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/header_copies.h"
#include "screens/field_display.h"
#include "screens/screen_model.h"
#include "support/installed_screens.h"

namespace tessaly {
namespace {

const std::filesystem::path& kScreenFolder = testing::kInstalledScreenFolder;
constexpr int kPetitionPages = 8;  // page types 0..7

const Screen& PetitionScreen(int pageType) {
  return testing::InstalledScreen(pageType);
}
using testing::BoundAt;

TEST(Form101Screens, EveryScreenFileLoadsAndBindsEachFieldOnce) {
  static const std::regex kName(R"(page(\d+)\.psf)");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kScreenFolder)) {
    const std::string name = entry.path().filename().string();
    std::smatch m;
    if (!std::regex_match(name, m, kName)) continue;
    ++files;
    SCOPED_TRACE(name);
    const auto parsed = LoadScreenFile(entry.path().string());
    ASSERT_TRUE(parsed.screen) << parsed.error;
    EXPECT_EQ(std::to_string(parsed.screen->page), m[1].str());
    std::map<int, int> lineOf;
    for (const ScreenControl* c : parsed.screen->BoundControls()) {
      const auto [it, fresh] = lineOf.emplace(c->field, c->sourceLine);
      EXPECT_TRUE(fresh) << "field " << c->field << " is bound at lines " << it->second << " and "
                         << c->sourceLine;
    }
  }
  EXPECT_GE(files, kPetitionPages);
}

// Page 1 is where the names are typed; the other pages show the debtor line, whose fields
// 0..3 the calculation copies from page 1 and which no entry of the page may reuse.
TEST(Form101Screens, HeaderMatchesTheCopiesOfTheCalculation) {
  for (int t = 0; t < kPetitionPages; ++t) {
    SCOPED_TRACE(t);
    const Screen& s = PetitionScreen(t);
    EXPECT_EQ(s.form, "101");
    const bool debtorHeader = HeaderKindOf(t) == HeaderKind::kDebtorHeader;
    EXPECT_EQ(s.header, debtorHeader ? "debtor" : "none");
    if (!debtorHeader) continue;
    for (int f = 0; f <= 3; ++f) EXPECT_EQ(BoundAt(s, f), nullptr) << "field " << f;
  }
}

// The control that gets the focus when the page is shown exists and can take it.
TEST(Form101Screens, FirstFieldOfEachPageIsAnEntry) {
  for (int t = 0; t < kPetitionPages; ++t) {
    SCOPED_TRACE(t);
    const int tag = FirstField(t);
    ASSERT_GE(tag, 0);
    bool found = false;
    for (const ScreenControl* c : PetitionScreen(t).BoundControls())
      if (c->Tag() == tag && c->kind != ControlKind::kOutput) found = true;
    EXPECT_TRUE(found) << "no entry with Tag " << tag;
  }
}

// Line 9 has the form's three rows of earlier cases (district, when, case number), entries
// read in the form's order between line 9's boxes and line 10's.
TEST(Form101Screens, LineNineListsThreeEarlierCases) {
  std::vector<int> order;
  bool inLineNine = false;
  for (const ScreenControl* c : PetitionScreen(2).BoundControls()) {
    if (c->field == 19) break;
    if (inLineNine) {
      EXPECT_EQ(c->kind, ControlKind::kEdit) << c->field;
      order.push_back(c->field);
    }
    inLineNine = inLineNine || c->field == 12;
  }
  EXPECT_EQ(order, (std::vector<int>{13, 14, 15, 16, 17, 18, 35, 36, 37}));
}

// The estimate boxes read in screen order (down each column, column by column) are the ranges
// in rising order, the order in which the estimates tick them and the case-upload file
// lists them.
TEST(Form101Screens, EstimateBoxesFollowTheRangesInOrder) {
  const std::vector<std::string> dollars = {"$0-$50,000",
                                            "$50,001-$100,000",
                                            "$100,001-$500,000",
                                            "$500,001-$1 million",
                                            "$1,000,001-$10 million",
                                            "$10,000,001-$50 million",
                                            "$50,000,001-$100 million",
                                            "$100,000,001-$500 million",
                                            "$500,000,001-$1 billion",
                                            "$1,000,000,001-$10 billion",
                                            "$10,000,000,001-$50 billion",
                                            "More than $50 billion"};
  const std::vector<std::string> creditors = {
      "1-49",         "50-99",         "100-199",       "200-999",        "1,000-5,000",
      "5,001-10,000", "10,001-25,000", "25,001-50,000", "50,001-100,000", "More than 100,000"};
  struct Group {
    const char* name;
    std::vector<int> fields;  // in rising order of the ranges
    const std::vector<std::string>& captions;
  };
  const std::vector<Group> groups = {
      {"creditors", {13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, creditors},
      {"assets", {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34}, dollars},
      {"liabilities", {35, 36, 37, 38, 39, 40, 41, 42, 43, 45, 46, 47}, dollars},
  };
  const Screen& page = PetitionScreen(5);
  for (const Group& g : groups) {
    ASSERT_EQ(g.fields.size(), g.captions.size()) << g.name;
    for (size_t i = 0; i < g.fields.size(); ++i) {
      SCOPED_TRACE(std::string(g.name) + ", field " + std::to_string(g.fields[i]));
      const ScreenControl* c = BoundAt(page, g.fields[i]);
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->text, g.captions[i]);
    }
  }
  EXPECT_EQ(BoundAt(page, 44), nullptr) << "the form has twelve liability ranges";
}

}  // namespace
}  // namespace tessaly
