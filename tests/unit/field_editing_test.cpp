#include "screens/field_editing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "screens/field_display.h"
#include "screens/screen_model.h"

namespace tessaly {
namespace {

TEST(FieldEditing, DigitBoxesByPage) {
  struct Case {
    int page, field;
    bool digit;
  } cases[] = {{0, 18, true},   {0, 25, true},  {0, 26, false},  {28, 33, true}, {28, 37, false},
               {35, 101, true}, {66, 83, true}, {66, 27, false}, {2, 18, false}};
  for (const auto& c : cases)
    EXPECT_EQ(IsDigitBox(c.page, c.field), c.digit) << c.page << "/" << c.field;
}

// The boxes that move on after a digit are exactly the digit boxes the installed screens
// declare (digit:), field by field.
TEST(FieldEditing, DigitBoxesAreTheScreensDigitBoxes) {
  std::error_code ec;
  const auto files = ListScreenFiles(std::filesystem::path(TESSALY_SOURCE_DATA_DIR) / "PSF", ec);
  ASSERT_FALSE(files.empty());
  for (const auto& [type, file] : files) {
    const auto r = LoadScreenFile(file.string());
    ASSERT_TRUE(r.screen) << r.error;
    std::set<int> declared;
    for (const ScreenControl* c : r.screen->BoundControls())
      if (c->digitsOnly) declared.insert(c->field);
    for (int f = 0; f < 201; ++f)
      EXPECT_EQ(IsDigitBox(type, f), declared.count(f) > 0)
          << "page type " << type << ", field " << f;
  }
}

TEST(FieldEditing, LeavingAFieldReformatsItThenTheStoreHoldsTheStoredForm) {
  struct Case {
    int kind;
    const char* typed;
    const char* onExit;
    const char* stored;
  } cases[] = {{3, "12.5", "12.50%", "12.5"},
               {4, "1234", "1,234", "1,234"},
               {5, "1234.4", "1,234", "1,234"},
               {2, "1234.5", "1234.5", "1234.5"},
               {1, "text", "text", "text"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ReformatOnExit(c.kind, c.typed), c.onExit) << c.typed;
    EXPECT_EQ(StoredText(c.kind, ReformatOnExit(c.kind, c.typed)), c.stored) << c.typed;
  }
  EXPECT_EQ(DateText(2026, 12, 5), "12/5/2026");
}

}  // namespace
}  // namespace tessaly
