#include "output/template_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "support/test_support.h"

namespace tessaly {
namespace {

using testing::TempDir;
using testing::WriteBytes;

TEST(TemplateCache, KeepsAScannedTemplateUntilItsFileChanges) {
  TempDir dir;
  const auto file = dir / "PAGE3.RTF";
  WriteBytes(file, "{\\rtf1 Name: /#1/}");
  TemplateCache cache;

  const auto first = cache.Get(dir.path(), "page3.rtf");  // any letter case
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->MarkerCount(), 1u);
  EXPECT_EQ(cache.Get(dir.path(), "PAGE3.RTF"), first);  // not read again

  // Another size: read again.
  WriteBytes(file, "{\\rtf1 Name: /#1/ /#2/}");
  const auto second = cache.Get(dir.path(), "PAGE3.RTF");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->MarkerCount(), 2u);
  EXPECT_EQ(first->MarkerCount(), 1u);  // a run still holding the old one keeps it whole

  // The same size written later: read again.
  WriteBytes(file, "{\\rtf1 Name: /#7/ /#8/}");
  std::filesystem::last_write_time(
      file, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
  const auto third = cache.Get(dir.path(), "PAGE3.RTF");
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->Events().front().value, 7);

  // Gone: nothing, and nothing kept; back again: read.
  std::filesystem::remove(file);
  EXPECT_EQ(cache.Get(dir.path(), "PAGE3.RTF"), nullptr);
  WriteBytes(file, "{\\rtf1 Name: /#9/ /#8/}");
  std::filesystem::last_write_time(
      file, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
  const auto back = cache.Get(dir.path(), "PAGE3.RTF");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Events().front().value, 9);
  EXPECT_EQ(cache.Get(dir.path() / "missing", "PAGE3.RTF"), nullptr);
}

}  // namespace
}  // namespace tessaly
