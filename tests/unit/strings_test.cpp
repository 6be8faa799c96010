/*
 * Checks the byte-level string helpers. Case mapping and comparison touch only ASCII letters,
 * Latin-1 case mapping works on two-byte UTF-8 sequences, and trimming and splitting return
 * string_view pieces. Each table is run through its function, and both directions are checked
 * where a pair of functions exists.
 */
#include "services/strings.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tessaly {
namespace {

using Pieces = std::vector<std::string_view>;

TEST(Strings, AsciiCaseLeavesEveryOtherByteAlone) {
  struct Case {
    std::string text;
    std::string upper;
    std::string lower;
  };
  // The third case brackets each letter range: @ and [ sit just outside A to Z, and ` and { sit
  // just outside a to z.
  const std::vector<Case> cases = {
      {"", "", ""},
      {"Tessaly.ini", "TESSALY.INI", "tessaly.ini"},
      {"az AZ @[`{ 09", "AZ AZ @[`{ 09", "az az @[`{ 09"},
      // é and É (two bytes each) are not ASCII letters.
      {"caf\xC3\xA9 CAF\xC3\x89", "CAF\xC3\xA9 CAF\xC3\x89", "caf\xC3\xA9 caf\xC3\x89"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AsciiUpper(c.text), c.upper) << c.text;
    EXPECT_EQ(AsciiLower(c.text), c.lower) << c.text;
  }
}

TEST(Strings, ComparingAndFindingIgnoreAsciiCaseOnly) {
  struct Equal {
    std::string_view a, b;
    bool equal;
  };
  for (const Equal& c : std::vector<Equal>{{"Tessaly.INI", "tessaly.ini", true},
                                           {"", "", true},
                                           {"tessaly.ini", "tessaly.ini ", false},
                                           {"a", "", false},
                                           {"\xC3\xA9", "\xC3\x89", false},  // é, É
                                           {"[", "{", false}}) {
    // Each pair is checked both ways, so the comparison must be symmetric. "[" and "{" differ by
    // 0x20, as case pairs do, yet must not match.
    EXPECT_EQ(EqualsIgnoringCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
    EXPECT_EQ(EqualsIgnoringCase(c.b, c.a), c.equal) << c.b << " / " << c.a;
  }
  struct Find {
    std::string_view text, word;
    size_t at;
  };
  constexpr size_t npos = std::string_view::npos;
  // The result is the offset of the first match, or npos. "Wingdings" starts at offset 10 of the
  // RTF fragment, and an empty word is found at 0. With "aab" and "AB", the partial match at 0
  // must give way to the real one at 1.
  for (const Find& c : std::vector<Find>{{"{\\f2\\fnil Wingdings;}", "WINGDINGS", 10},
                                         {"wingdings", "Wingdings", 0},
                                         {"Wingding", "Wingdings", npos},
                                         {"", "x", npos},
                                         {"abc", "", 0},
                                         {"aXa", "xA", 1},
                                         {"aab", "AB", 1}}) {
    EXPECT_EQ(FindIgnoringCase(c.text, c.word), c.at) << c.text << " / " << c.word;
  }
}

TEST(Strings, Latin1CaseChangesTheLettersAndNotTheSigns) {
  struct Case {
    std::string lower;
    std::string upper;
  };
  // A lowercase Latin-1 letter is its capital with 0x20 added to the second byte after lead C3, as
  // in C3 A0 against C3 80. The cases test both ends of that range.
  const std::vector<Case> pairs = {
      {"smith", "SMITH"},
      {"\xC3\xA0", "\xC3\x80"},            // à À, the first of the range
      {"\xC3\xBE", "\xC3\x9E"},            // þ Þ, the last
      {"m\xC3\xBCller", "M\xC3\x9CLLER"},  // ü Ü
  };
  for (const auto& c : pairs) {
    EXPECT_EQ(UpperLatin1(c.lower), c.upper) << c.lower;
    EXPECT_EQ(LowerLatin1(c.upper), c.lower) << c.upper;
  }
  // Left as they are in both directions: the signs × and ÷, ß and ÿ (no capital in
  // Latin-1), characters beyond Latin-1 and a lead byte cut off at the end.
  for (const std::string same : {"\xC3\x97", "\xC3\xB7", "\xC3\x9F", "\xC3\xBF", "\xC4\x81",
                                 "\xE2\x82\xAC", "x\xC3", "1 & 2"}) {
    // Comparing with the ASCII mapping means only ASCII letters change. "x\xC3" becomes "X\xC3",
    // with its cut-off lead byte left alone.
    EXPECT_EQ(UpperLatin1(same), AsciiUpper(same)) << same;
    EXPECT_EQ(LowerLatin1(same), AsciiLower(same)) << same;
  }
}

TEST(Strings, TrimmingTakesBlanksOrControlsOffBothEnds) {
  struct Case {
    std::string_view text;
    std::string_view blanks;    // TrimBlanks
    std::string_view controls;  // TrimBlanksAndControls
  };
  // TrimBlanks removes only spaces and tabs. TrimBlanksAndControls also strips CR, LF and other
  // control bytes such as 0x01 and 0x1F.
  const std::vector<Case> cases = {
      {"", "", ""},
      {" \t ", "", ""},
      {" \tOH \t", "OH", "OH"},
      {"a b", "a b", "a b"},
      {"\r\nOH\r\n", "\r\nOH\r\n", "OH"},
      {"\x01 12a\x1F", "\x01 12a\x1F", "12a"},
      // A no-break space (C2 A0) is a character, not a blank.
      {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TrimBlanks(c.text), c.blanks) << "[" << c.text << "]";
    EXPECT_EQ(TrimBlanksAndControls(c.text), c.controls) << "[" << c.text << "]";
  }
}

TEST(Strings, SplitKeepsEveryPiece) {
  struct Case {
    std::string_view text;
    Pieces pieces;
  };
  // n separators give n+1 pieces, empty ones included, so "" yields one empty piece and "," yields
  // two.
  const std::vector<Case> cases = {
      {"", {""}},      {"101", {"101"}},  {"101,106D", {"101", "106D"}}, {"a,,b", {"a", "", "b"}},
      {",", {"", ""}}, {"a,", {"a", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(Split(c.text, ','), c.pieces) << "[" << c.text << "]";
}

TEST(Strings, SplitLinesTakesLfAndCrLfEnds) {
  struct Case {
    std::string_view text;
    Pieces lines;
  };
  // A final line end adds no empty line, so "one\n" is one line and "\n" is one empty line, while
  // "" gives none.
  const std::vector<Case> cases = {
      {"", {}},
      {"one", {"one"}},
      {"one\n", {"one"}},
      {"one\r\ntwo", {"one", "two"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\n\ntwo", {"one", "", "two"}},
      {"\n", {""}},
      {"\r\n\r\n", {"", ""}},
      {"a\rb\n", {"a\rb"}},  // a CR alone does not end a line
  };
  for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << "[" << c.text << "]";
}

}  // namespace
}  // namespace tessaly
