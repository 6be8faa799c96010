#include "case/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaly {
namespace {

TEST(TextEncoding, FilesAreWindows1252WhenTheTextFitsElseUtf8AndAlwaysReadBack) {
  struct Case {
    const char* name;
    std::string text;
    std::string bytes;  // what the file holds
  } cases[] = {
      {"ascii", "Smith, John", "Smith, John"},
      {"latin-1", "José Müller", "Jos\xE9 M\xFCller"},
      {"windows-1252 extras", "€ “quoted” – …", "\x80 \x93quoted\x94 \x96 \x85"},
      {"outside windows-1252", "Łódź 李", "Łódź 李"},
      {"mixed: one character forces UTF-8", "José Ł", "José Ł"},
      // Its Windows-1252 bytes E2 80 93 are valid UTF-8 (an en dash): written as UTF-8.
      {"windows-1252 that looks like UTF-8", "â€“", "â€“"},
      {"undefined windows-1252 byte survives", "\xC2\x81", "\x81"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EncodeForFile(c.text), c.bytes);
    EXPECT_EQ(DecodeFromFile(EncodeForFile(c.text)), c.text);
  }
}

TEST(TextEncoding, ReaderTakesValidUtf8AsUtf8AndAnythingElseAsWindows1252) {
  EXPECT_EQ(DecodeFromFile("caf\xC3\xA9"), "café");
  EXPECT_EQ(DecodeFromFile("caf\xE9"), "café");
  EXPECT_EQ(DecodeFromFile("\x93hi\x94 \xC3"), "“hi” Ã");  // a stray lead byte: not UTF-8
  // Overlong forms and surrogates are not valid UTF-8.
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));
  EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x98\x80"));
}

}  // namespace
}  // namespace tessaly
