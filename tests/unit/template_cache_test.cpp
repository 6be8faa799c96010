#include "output/template_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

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

  // The same size written later: read again. So is a file that comes back after it went.
  const auto rewrite = [&](const std::string& text) {
    WriteBytes(file, text);
    std::filesystem::last_write_time(
        file, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
    const auto page = cache.Get(dir.path(), "PAGE3.RTF");
    return page ? page->Events().front().value : -1;
  };
  EXPECT_EQ(rewrite("{\\rtf1 Name: /#7/ /#8/}"), 7);
  std::filesystem::remove(file);
  EXPECT_EQ(cache.Get(dir.path(), "PAGE3.RTF"), nullptr);
  EXPECT_EQ(rewrite("{\\rtf1 Name: /#9/ /#8/}"), 9);
  EXPECT_EQ(cache.Get(dir.path() / "missing", "PAGE3.RTF"), nullptr);
}

}  // namespace
}  // namespace tessaly
