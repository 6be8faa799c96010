// The printed document's file name in the PDF folder, the numbered name when the old file
// stays, and the bytes written.
#include "output/print_file.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace tessaly {
namespace {

TEST(PrintFile, NameFollowsTheClientFile) {
  struct Case {
    const char* client;
    const char* file;
  };
  const std::vector<Case> cases = {
      {"", "Untitled.rtf"},
      {"/home/u/Orvane/Tessaly/TSY/Garcia.tsy", "Garcia.rtf"},
      {"Smith.Jones.tsy", "Smith.Jones.rtf"},
      {"NoExtension", "NoExtension.rtf"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PrintFilePath("/pdf", c.client), std::filesystem::path("/pdf") / c.file) << c.client;
}

TEST(PrintFile, OldFileIsRemovedOrANumberedNameIsUsed) {
  testing::TempDir dir;
  const auto wanted = dir / "Garcia.rtf";
  testing::WriteBytes(wanted, "old");
  EXPECT_EQ(FreePrintFilePath(wanted), wanted);
  EXPECT_FALSE(std::filesystem::exists(wanted));

  // A name that cannot be removed (here a folder with a file in it) gives a numbered name;
  // a numbered name that cannot be removed either is passed over.
  std::filesystem::create_directories(wanted / "held");
  std::filesystem::create_directories(dir / "Garcia17.rtf" / "held");
  testing::WriteBytes(dir / "Garcia998.rtf", "older");
  std::vector<int> numbers = {17, 998};
  size_t next = 0;
  const auto numbered = FreePrintFilePath(wanted, [&] { return numbers[next++ % 2]; });
  EXPECT_EQ(numbered, dir / "Garcia998.rtf");
  EXPECT_FALSE(std::filesystem::exists(numbered));

  const auto random = FreePrintFilePath(wanted);
  const std::string name = random.filename().string();
  ASSERT_GT(name.size(), 10u);
  const int n = std::stoi(name.substr(6, name.size() - 10));
  EXPECT_GE(n, 0);
  EXPECT_LE(n, 998);
}

TEST(PrintFile, BytesAreSevenBitWithCrLf) {
  struct Case {
    std::string document;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"{\\rtf1\r\n\\par}\r\n", "{\\rtf1\r\n\\par}\r\n"},
      {"a\nb\rc", "a\r\nb\r\nc"},
      {"Garc\xC3\xAD"
       "a",
       "Garc?a"},
      {"\xE2\x80\x99 \xE9", "? ?"},
  };
  for (const auto& c : cases) EXPECT_EQ(PrintFileBytes(c.document), c.bytes);

  testing::TempDir dir;
  std::string error;
  ASSERT_TRUE(WritePrintFile(dir / "out.rtf", "x\ny\xC3\xA9", error)) << error;
  EXPECT_EQ(testing::ReadBytes(dir / "out.rtf"), "x\r\ny?");
  EXPECT_FALSE(WritePrintFile(dir / "missing" / "out.rtf", "x", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace tessaly
