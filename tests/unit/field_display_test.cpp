#include "screens/field_display.h"

#include <gtest/gtest.h>

#include "support/error_recorder.h"

namespace tessaly {
namespace {

TEST(FieldDisplay, EditKindsShowAndStoreTheirText) {
  struct Case {
    int kind;
    const char* stored;
    int page;
    const char* shown;
    const char* storedBack;  // what storing the shown text gives
  } cases[] = {
      {1, "John Q", 0, "John Q", "John Q"},
      {2, "1234.5", 0, "1,234.50", "1,234.50"},
      {2, "1234.5", 16, "1,234.50", "1,234.50"},
      {2, "0", 16, "", ""},
      {2, "", 16, "", ""},
      {2, "0.00", 16, "0.00", "0.00"},
      {2, "0", 0, "0.00", "0.00"},
      {2, "", 0, "0.00", "0.00"},
      {2, "-1,234,567.891", 0, "-1,234,567.89", "-1,234,567.89"},
      {3, "5.25", 0, "5.25", "5.25"},
      {3, "7.5", 70, "7.50", "7.5"},
      {3, "", 0, "0.00", "0"},
      {3, "", 20, "", "0"},
      {4, "1999.5", 0, "2,000", "2,000"},
      {4, "0", 30, "", ""},
      {5, "3", 0, "3", "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "kind " << c.kind << " '" << c.stored << "' page " << c.page);
    testing::ErrorRecorder rec;
    EXPECT_EQ(DisplayText(c.kind, c.stored, c.page), c.shown);
    EXPECT_EQ(StoredText(c.kind, DisplayText(c.kind, c.stored, c.page)), c.storedBack);
    EXPECT_TRUE(rec.empty());
  }
}

TEST(FieldDisplay, ZeroBlankPagesAndFirstFields) {
  for (int t : {13, 16, 34, 53, 61, 106, 114}) EXPECT_TRUE(IsZeroBlankPage(t)) << t;
  for (int t : {0, 12, 15, 35, 52, 62, 105, 115}) EXPECT_FALSE(IsZeroBlankPage(t)) << t;
  struct Case {
    int page, tag;
  } cases[] = {{0, 1000},  {96, 1000}, {1, 4},    {2, 8},     {62, 4},    {9, 9},
               {90, 9},    {70, 11},   {79, 11},  {67, 12},   {11, 13},   {6, 1004},
               {89, 1004}, {76, 1007}, {8, 1009}, {66, 1009}, {13, 2004}, {86, 2004},
               {42, 2005}, {95, 2005}, {36, -1},  {97, -1},   {94, -1}};
  for (const auto& c : cases) EXPECT_EQ(FirstField(c.page), c.tag) << c.page;
}

TEST(FieldDisplay, PercentagesAreStoredAsPlainDecimals) {
  EXPECT_EQ(PlainDecimal(5.25), "5.25");
  EXPECT_EQ(PlainDecimal(7.5), "7.5");
  EXPECT_EQ(PlainDecimal(100), "100");
  EXPECT_EQ(PlainDecimal(0.1 + 0.2), "0.3");
  EXPECT_EQ(PlainDecimal(-2.125), "-2.125");
  EXPECT_EQ(PlainDecimal(0), "0");
}

}  // namespace
}  // namespace tessaly
