#include "services/help_pages.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace tessaly {
namespace {

using testing::TempDir;
using testing::WriteBytes;

TEST(HelpPages, SiteWhenSetElseTheLocalPage) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Help" / "troubleshooting");
  WriteBytes(dir / "Help" / "default.htm", "x");
  WriteBytes(dir / "Help" / "troubleshooting" / "overflow_errors.htm", "x");
  const std::string local = "file://" + dir.path().string() + "/Help/";
  EXPECT_EQ(HelpTopicAddress(dir.path(), "troubleshooting/overflow_errors"),
            local + "troubleshooting/overflow_errors.htm");
  EXPECT_EQ(HelpTopicAddress(dir.path(), "form_5_limit"), local + "default.htm");
  WriteBytes(dir / "help_site.txt", "# comment\r\nhttps://help.example.org/\r\n");
  EXPECT_EQ(HelpTopicAddress(dir.path(), "default"),
            "https://help.example.org/help/tessaly/default.htm");
}

}  // namespace
}  // namespace tessaly
