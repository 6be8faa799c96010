/*
 * Checks the RTF merge that fills a page template's field markers with a case's answers. It covers
 * the Arial width table, the fitting that shrinks or cuts an answer to its field width, and how
 * MergePage prints each marker kind. It also covers the reports and fault counts the merge raises,
 * and the parsing of per-field parameter files. JoinPage and AppendMergedPage join merged pages
 * into one document, and RtfDocumentBuilder drives the whole path from a template folder and a
 * parameter folder. Each case makes its own ErrorRecorder, so it checks reported codes beside
 * text, and the font size is an in-out value carried from page to page.
 */
#include "output/rtf_merge.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "output/arial_metrics.h"
#include "output/field_params.h"
#include "output/rtf_document.h"
#include "output/rtf_escape.h"
#include "output/rtf_template.h"
#include "output/text_fit.h"
#include "support/error_recorder.h"

namespace tessaly {
namespace {

using testing::ErrorRecorder;

const std::string kFixtures = std::string(TESSALY_FIXTURES) + "/rtf";

// A small page: font 0 Arial, font 3 Wingdings, 12 points, the body, and the closing brace.
const std::string kHead = R"({\rtf1{\fonttbl{\f0 Arial;}{\f3\fnil Wingdings;}}\fs24 )";
// The same head without a Wingdings entry, so a check box must print with no font switch.
const std::string kHeadNoSymbol = R"({\rtf1{\fonttbl{\f0 Arial;}}\fs24 )";
const std::string kTail = "\\par}\r\n";

// True when every "{" of the text has its "}" and no "}" comes without one.
bool BracesBalanced(const std::string& rtf) {
  int depth = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    // Skipping the character after a backslash keeps escaped braces out of the count, so an answer
    // escaped as \{ or \} never unbalances the result; for \'b7 only the quote is skipped, which
    // changes nothing.
    if (rtf[i] == '\\') {
      ++i;  // an escaped character, or the first letter of a control word
    } else if (rtf[i] == '{') {
      ++depth;
    } else if (rtf[i] == '}' && --depth < 0) {
      return false;
    }
  }
  return depth == 0;
}

TEST(RtfMergeArialMetrics, MatchesArialAdvanceWidths) {
  struct Case {
    char32_t c;
    int width;
  };
  // Widths are in units of 2048 to the em. A character with no glyph takes a full em when wide and
  // the width of n otherwise; a tab takes none.
  const std::vector<Case> cases = {
      {U' ', 569},       {U'a', 1139},      {U'W', 1933},      {U'i', 455},
      {U'M', 1706},      {U'\u00E9', 1139}, {U'\u20AC', 1139}, {U'\u2014', 2048},
      {U'\t', 0},        {U'\u4E2D', 2048},  // no glyph, wide: a full em
      {U'\u0E01', 1139},                     // no glyph: as "n"
  };
  for (const Case& c : cases) EXPECT_EQ(ArialAdvance(c.c), c.width) << int(c.c);
  EXPECT_DOUBLE_EQ(ArialTextWidth(U"WWWW", 9), 4 * 1933 * 9 / 2048.0);
}

TEST(RtfMergeFitText, ShrinksOrCutsToTheWidth) {
  // "WWWW" is 7732 units: 33.98 points at 9 points, 35.87 at 9.5; 0.5 inch holds 34.56.
  struct Case {
    std::string text;
    int32_t size;
    double width;
    std::string expected;
  };
  // Sizes are RTF half-points, so 24 is 12 points. From the header's numbers, widths convert at
  // 69.12 points an inch (0.5 in holds 34.56). WWWW fits at 9 points (33.98) but not at 9.5
  // (35.87), so 24 steps down to 18.
  const std::vector<Case> cases = {
      {"WWWW", 24, 0, "WWWW"},                   // parameter 0: no fitting
      {"WWWW", 24, 0.5, "\\fs18 WWWW"},          // the 24 -> 18 ladder
      {"WWWW", 18, 0.5, "\\fs18 WWWW"},          // fits at the current size
      {"WWWW", 27, 1.0, "\\fs26 WWWW"},          // never above the current size
      {"WW", 24, 1.0, "\\fs24 WW"},              // fits at once: the size word still leads
      {"WWWWWWWWWW", 20, 0.5, "\\fs12 WWW..."},  // cut: the 6th W overflows, 3 kept
      // 28 "i" and a "W": the 23rd "i" and "..." overflow 0.5 inch at 6 points, 20 kept.
      {std::string(28, 'i') + "W", 24, 0.5, "\\fs12 " + std::string(20, 'i') + "..."},
      {"WWWW", 12, 0.1, "\\fs12 ..."},   // overflow before 3 characters: "..." only
      {"WWWW", 10, 1.0, "WWWW"},         // below the ladder: fits at 5 points
      {"WWWW", 10, 0.25, "\\fs10 ..."},  // below the ladder: cut at 5 points
      {"WWWW", 0, 0.01, "WWWW"},         // no size known: no measure
      {"WWWW", -1, 0.01, "WWWW"},
      {"A{b}\\", 24, 0, "A\\{b\\}\\\\"},  // escaped
      {"Zo\xC3\xAB", 24, 0, "Zo\\uc1\\u235?"},
      // 300 "i" are 400 points at 6 points, 255 and "..." 345: over 380 and under it.
      {std::string(300, 'i'), 24, 5.5, std::string(300, 'i')},
      {"A{b}", 24, 1.0, "\\fs24 A\\{b\\}"},  // measured, then escaped
      {"WWWW", 24, -1.0, "\\fs12 ..."},      // a negative width holds nothing
      {"WWWW", 24, 1e300, "\\fs24 WWWW"},    // nor does a huge one overflow
      {"WWWW", 200, 0.5, "\\fs18 WWWW"},     // a size above the common ones
      {std::string(70000, 'i') + "}", 24, 5.5, std::string(70000, 'i') + "\\}"},
  };
  // Cut rule traced from the cases: once character k plus "..." overflows, k − 3 characters are
  // kept before the dots. So the sixth W at 6 points keeps 3 and the 23rd i keeps 20, and an
  // overflow at k = 1 leaves "..." alone.
  for (const Case& c : cases) {
    EXPECT_EQ(FitText(std::string_view(c.text), c.size, c.width), c.expected)
        << c.text << " at " << c.size << ", width " << c.width;
    // The merge's field: the same, then the size in force again.
    std::string field;
    // AppendFittedField must equal FitText followed by the current size word, so the size in force
    // is restored after the field whatever size the fit chose.
    AppendFittedField(field, c.text, c.size, c.width);
    EXPECT_EQ(field, c.expected + "\\fs" + std::to_string(c.size) + " ") << c.text;
  }
}

// Here k counts decoded characters, each two bytes here. Traced: 4 × 1139 + 1707 = 6263 units,
// 18.35 points at 6, fits; 5 × 1139 + 1707 = 7402 units, 21.69 points, exceeds 20.736, so k = 5
// and 5 − 3 = 2 are kept.
TEST(RtfMergeFitText, CutCountsCharactersNotBytes) {
  // Six "é" overflow like six "W" would not: each is 1139 units. Width 0.3 in = 20.736 pt.
  // At 6 points: (k * 1139 + 1707) * 6 / 2048 > 20.736 from k = 5 on, so 2 are kept.
  EXPECT_EQ(FitText(std::string_view("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9x"), 24, 0.3),
            "\\fs12 \\uc1\\u233?\\uc1\\u233?...");
}

TEST(RtfMergeFitText, TextAsBytesFitsAsTextAsCharacters) {
  // Plain ASCII is fitted straight from its bytes, and cut while it is measured; the same
  // text as decoded characters takes the general way. Both must choose alike.
  const std::vector<std::string> texts = {
      "",
      "X",
      "Whitfield & Partners Bankruptcy Law",
      "First National Bank of Springfield, N.A. -- Consumer Loan Servicing Department",
      "A{b}\\c and a tab\there",
      std::string(60, 'i') + std::string(60, 'W'),
      std::string(300, 'm'),
      "Zo\xC3\xAB",  // decoded by both
  };
  // Every text, size and width is run through both overloads, bytes and decoded UTF-32, so the
  // ASCII path that cuts while it measures cannot choose differently from the general one; size 0
  // covers the no-measure case.
  for (const std::string& text : texts)
    for (int32_t size : {0, 8, 11, 12, 18, 24, 40})
      for (double width : {0.1, 0.35, 0.5, 1.0, 1.75, 2.5, 4.0, 7.5})
        EXPECT_EQ(FitText(std::string_view(text), size, width),
                  FitText(std::u32string_view(DecodeAnswer(text)), size, width))
            << text << " at " << size << ", width " << width;
}

// One MergePage case: answers are set at continuation 0 of pageType, params lists only non-zero
// field parameters, head defaults to the head with Wingdings, and expected is what lies between
// head and tail after the merge.
struct MergeCase {
  std::string name;
  int pageType;
  std::string body;
  std::map<int, std::string> answers;  // field -> answer, continuation 0
  std::map<int, double> params;
  std::string expected;
  std::vector<int> errors;
  const std::string* head = &kHead;
};

TEST(RtfMergePage, PrintsEachMarkAsItsKind) {
  const std::string checked = R"(\fs23 \uc0\u61693 \fs24\f0 )";
  const std::string empty = R"(\fs23 \uc0\u61551 \fs24\f0 )";
  const std::vector<MergeCase> cases = {
      {"parameter 0", 0, "/*1/", {{1, "Hello"}}, {}, "Hello\\fs24 ", {}},
      {"ladder", 0, "/*1/", {{1, "WWWW"}}, {{1, 0.5}}, "\\fs18 WWWW\\fs24 ", {}},
      {"angle is fitted", 0, "/<1/", {{1, "WWWW"}}, {{1, 0.5}}, "\\fs18 WWWW\\fs24 ", {}},
      {"cut", 0, "\\fs20 /*3/", {{3, "WWWWWWWWWW"}}, {{3, 0.5}}, "\\fs20 \\fs12 WWW...\\fs20 ", {}},
      {"$ empty on page 20", 20, "[/$1/]", {}, {}, "[]", {}},
      {"$ empty on page 0", 0, "[/$1/]", {}, {}, "[0.00]", {}},
      {"$ in parentheses", 0, "[/$1/]", {{1, "(1,234.5)"}}, {}, "[-1,234.50]", {}},
      {"% empty", 0, "[/%1/]", {}, {}, "[]", {}},
      {"% amount", 20, "[/%1/]", {{1, "1234567.5"}}, {}, "[1,234,567.50]", {}},
      {"@ width 8", 0, "[/@1/]", {{1, "5"}}, {}, "[    5.00]", {}},
      {"@ empty on page 20", 20, "[/@1/]", {}, {}, "[]", {}},
      {"$ not a number", 0, "[/$1/]", {{1, "abc"}}, {}, "[0.00]", {1120}},
      {"$ not a number on page 20", 20, "[/$1/]", {{1, "1.2.3"}}, {}, "[0.00]", {1120}},
      {"$ with blanks around", 0, "[/$1/]", {{1, " 1234.5\t"}}, {}, "[1,234.50]", {}},
      {"% not a number", 0, "[/%1/]", {{1, "five"}}, {}, "[0.00]", {1120}},
      {"@ not a number", 0, "[/@1/]", {{1, "12a"}}, {}, "[    0.00]", {1120}},
      {"& X", 0, "/&1/", {{1, "X"}}, {}, "\\f3 " + checked, {}},
      {"& x", 0, "/&1/", {{1, "x"}}, {}, "\\f3 " + empty, {}},
      {"& Yes", 0, "/&1/", {{1, "Yes"}}, {}, "\\f3 " + empty, {}},
      {"& empty", 0, "/&1/", {}, {}, "\\f3 " + empty, {}},
      {"& no Wingdings", 0, "/&1/", {{1, "X"}}, {}, checked, {}, &kHeadNoSymbol},
      {"^ date", 0, "/^1/", {{1, "1/5/2024"}}, {}, "January 5, 2024", {}},
      {"^ no date", 0, "/^1/", {{1, "soon"}}, {}, "soon", {}},
      {"# and + unchanged", 0, "/#1/ /+2/", {{1, "a b"}, {2, "c"}}, {}, "a b c", {}},
      {"# keeps a bar", 0, "/#1/", {{1, "a | b"}}, {}, "a | b", {}},
      {"split by a line break", 0, "/*1\r\n2/", {{12, "Twelve"}}, {}, "Twelve\\fs24 ", {}},
      {"split after the slash", 0, "/\r\n#\n1\r\n0\r\n/", {{10, "Ten"}}, {}, "Ten", {}},
      {"three digits", 0, "/#200/", {{200, "Last"}}, {}, "Last", {}},
      {"A&B Company", 0, "/#1/", {{1, "A&B Company"}}, {}, "A&B Company", {}},
      {"answer holding a marker", 0, "/#1/ /#2/", {{1, "/#2/"}, {2, "two"}}, {}, "/#2/ two", {}},
      {"answer holding RTF", 0, "/#1/", {{1, "}{\\par"}}, {}, "\\}\\{\\\\par", {}},
      {"non-ASCII",
       0,
       "/#1/",
       {{1, "Jos\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"}},
       {},
       "Jos\\uc1\\u233? \\uc1\\u8364? \\uc1\\u-10179?\\uc1\\u-8704?",
       {}},
      {"Windows-1252 bytes in an answer",
       0,
       "/#1/",
       {{1, "caf\xE9 \x80"}},
       {},
       "caf\\uc1\\u233? \\uc1\\u8364?",
       {}},
      {"line breaks in an answer", 0, "/#1/", {{1, "a\r\nb\tc"}}, {}, "a\\line b\\tab c", {}},
      {"not markers",
       0,
       "and/or /*x/ /*1234/ /!1/ /#/",
       {},
       {},
       "and/or /*x/ /*1234/ /!1/ /#/",
       {}},
      {"size from the text", 0, "\\fs18 /*1/", {{1, "Hi"}}, {}, "\\fs18 Hi\\fs18 ", {}},
      {"large sizes",
       0,
       "\\fs200 /*1/ /&2/",
       {{1, "Hi"}, {2, "X"}},
       {},
       "\\fs200 Hi\\fs200  \\f3 \\fs23 \\uc0\\u61693 \\fs200\\f0 ",
       {}},
      {"bad size", 0, "\\fs2x /*1/", {{1, "Hi"}}, {}, "\\fs2x Hi\\fs2 ", {2106}},
      {"field beyond the answers",
       0,
       "/#1/ /#250/ /#1/",
       {{1, "a"}},
       {{250, 1.5}},
       "a  /#1/",
       {1605, 1604}},
  };
  for (const MergeCase& c : cases) {
    TAnswer answers;
    for (const auto& [field, text] : c.answers) answers.Set(c.pageType, 0, field, text);
    FieldParams params(kFieldParamCount, 0.0);
    for (const auto& [field, value] : c.params)
      if (field < kFieldParamCount) params[field] = value;
    ErrorRecorder rec;
    int32_t fontSize = 0;
    // fontSize starts at 0 and the page's \fs24 sets it, so fitted fields restore 24 afterwards;
    // in the bad-size case \fs2x sets 2 and reports 2106.
    std::string merged =
        MergePage(answers, c.pageType, 0, *c.head + c.body + kTail, params, fontSize);
    EXPECT_EQ(merged, *c.head + c.expected + kTail) << c.name;
    EXPECT_EQ(rec.codes(), c.errors) << c.name;
    EXPECT_TRUE(BracesBalanced(merged)) << c.name;
  }
}

// A multi-line answer is stored with its lines joined by " | "; "~" prints each line, escaped,
// with a line break between them.
TEST(RtfMergePage, MultiLineFieldBreaksItsLines) {
  // The separator is exactly space, bar, space: a bar missing either space stays as typed, and in
  // "a  |  b" only the middle three characters go, leaving a space on each side of \line.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"One line", "One line"},
      {"12 Elm Street | Springfield, IL", "12 Elm Street\\line Springfield, IL"},
      {"a |  | b", "a\\line \\line b"},
      {" | a | ", "\\line a\\line "},
      {"a|b a |b a| b", "a|b a |b a| b"},
      {"a  |  b", "a \\line  b"},
      {"{x} | caf\xC3\xA9\\", "\\{x\\}\\line caf\\uc1\\u233?\\\\"},
  };
  for (const auto& [answer, expected] : cases) {
    TAnswer answers;
    answers.Set(1, 0, 7, answer);
    ErrorRecorder rec;
    int32_t fontSize = 0;
    const std::string merged = MergePage(answers, 1, 0, kHead + "[/~7/]" + kTail,
                                         FieldParams(kFieldParamCount, 0.0), fontSize);
    EXPECT_EQ(merged, kHead + "[" + expected + "]" + kTail) << answer;
    EXPECT_TRUE(rec.codes().empty()) << answer;
  }
}

// An amount that is not a number is reported with the page and the field it is on, and
// counted: the merge tells its caller how many fields did not print their answer.
TEST(RtfMergePage, ReportsAnAmountThatIsNotANumberWithItsPageAndField) {
  struct Case {
    int pageType, cont;
    std::string body;
    int faults;
    std::vector<int> codes;
    std::vector<std::string> details;  // of the 1120 reports
  };
  const std::vector<Case> cases = {
      {29,
       2,
       "[/$12/] [/@13/] [/%14/]",
       2,
       {1120, 1120},
       {"Form 106D, page type 29, continuation 2, field 12: \"abc\"",
        "Form 106D, page type 29, continuation 2, field 14: \"x1\""}},
      {93, 0, "[/$12/]", 1, {1120}, {"page type 93, continuation 0, field 12: \"abc\""}},
      // The unreadable field ends the merge before the amount is reached.
      {28, 0, "[/$13/] /*300/ [/$12/]", 1, {1605, 1604}, {}},
  };
  for (const Case& c : cases) {
    TAnswer answers;
    answers.Set(c.pageType, c.cont, 12, "abc");
    answers.Set(c.pageType, c.cont, 13, "1,000.00");
    answers.Set(c.pageType, c.cont, 14, "x1");
    ErrorRecorder rec;
    int32_t fontSize = 0;
    std::string merged;
    const int faults =
        MergePageInto(merged, answers, c.pageType, c.cont, RtfTemplate(kHead + c.body + kTail),
                      FieldParams(kFieldParamCount, 0.0), fontSize);
    EXPECT_EQ(faults, c.faults) << c.body;
    std::vector<std::string> details;
    for (const ErrorReport& r : rec.reports)
      if (r.code == 1120) details.push_back(r.detail);
    EXPECT_EQ(rec.codes(), c.codes) << c.body;
    EXPECT_EQ(details, c.details) << c.body;
  }
}

TEST(RtfMergePage, ReportsTheFieldAndParameterOfAnUnreadableField) {
  TAnswer answers;
  FieldParams params(kFieldParamCount, 0.0);
  // The first report's detail pairs the field number with its parameter, here 300 and 2.5.
  params[300] = 2.5;
  ErrorRecorder rec;
  int32_t fontSize = 0;
  MergePage(answers, 0, 0, kHead + "/*300/" + kTail, params, fontSize);
  ASSERT_EQ(rec.codes(), (std::vector<int>{1605, 1604}));
  EXPECT_EQ(rec.reports[0].detail, "300; 2.5");
}

TEST(RtfMergePage, FontSizeCarriesOverFromPageToPage) {
  TAnswer answers;
  answers.Set(0, 0, 1, "x");
  // An empty FieldParams makes every parameter 0, so the field prints unfitted and only the size
  // word after it shows the carried value.
  FieldParams params;
  int32_t fontSize = 0;
  MergePage(answers, 0, 0, std::string("{\\rtf1\\fs18 text\\par}\r\n"), params, fontSize);
  EXPECT_EQ(fontSize, 18);
  // A page without a size of its own prints with the size the page before left.
  EXPECT_EQ(MergePage(answers, 0, 0, std::string("{\\rtf1 /*1/\\par}\r\n"), params, fontSize),
            "{\\rtf1 x\\fs18 \\par}\r\n");
}

TEST(RtfMergeGetNumFromText, ReadsSizesAndReportsBadOnes) {
  struct Case {
    std::string text;
    size_t pos;
    int32_t expected;
    std::vector<int> errors;
  };
  // pos points at the first digit after \fs. Digits are read until any other character: a stray
  // letter returns what was read with 2106, an over-long number stops at 999999999 with 2106, and
  // fewer than five characters from pos gives -1 with 2107.
  const std::vector<Case> cases = {
      {"\\fs24 abc", 3, 24, {}},     {"\\fs24\\par x", 3, 24, {}},
      {"\\fs24{x}yy", 3, 24, {}},    {"\\fs24\r\nabc", 3, 24, {}},  // a line break ends the number
      {"\\fs2x4 abc", 3, 2, {2106}}, {"\\fs99999999999 x", 3, 999999999, {2106}},
      {"\\fs24}}", 3, -1, {2107}},  // fewer than five characters left
  };
  for (const Case& c : cases) {
    ErrorRecorder rec;
    EXPECT_EQ(GetNumFromText(c.text, c.pos), c.expected) << c.text;
    EXPECT_EQ(rec.codes(), c.errors) << c.text;
  }
}

TEST(RtfMergeFindSymbolFont, FindsTheWingdingsEntry) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // The first case finds the capitalised entry because "Wingdings" appears later in the text; the
  // last has only the capital spelling and finds nothing. The result carries its trailing space,
  // ready to write.
  const std::vector<Case> cases = {
      {R"({\rtf1{\fonttbl{\f0 Arial;}{\f12\fnil WINGDINGS;}}Wingdings})", "\\f12 "},
      {R"({\rtf1{\fonttbl{\f0 Arial;}{\f2\fnil\fcharset2 Wingdings;}}})", "\\f2 "},
      {R"({\rtf1{\fonttbl{\f0 Arial;}{\f2 Symbol;}}})", ""},
      {R"({\rtf1{\fonttbl{\f0 Arial;}{\f2 WINGDINGS;}}})", ""},  // "Wingdings" nowhere
  };
  for (const Case& c : cases) EXPECT_EQ(FindSymbolFont(c.text), c.expected) << c.text;
}

TEST(RtfMergeFieldParams, ReadsOneParameterPerLine) {
  struct Case {
    std::string name;
    std::string text;
    bool ok;
    std::vector<double> expected;  // fields 0.. as read
  };
  // Each line holds seven numbers and gives one field, in line order. Traced: "0 0 0 0.0 9 1.5 0"
  // has K = 0 in the second column and gives B = 1.5 from the sixth; "1 4 0 0.0 0.5 3 0" has K =
  // 4, so A = 0.5 from the fifth times B = 3 gives 1.5.
  const std::vector<Case> cases = {
      {"B, or A x B when K is 4",
       "0 0 0 0.0 9 1.5 0\r\n1 4 0 0.0 0.5 3 0 rest\n",
       true,
       {1.5, 1.5}},
      {"trailing blank lines", "0 0 0 0 0 2 0\n\n  \n", true, {2}},
      {"empty file", "", true, {}},
      {"short line", "0 0 0 0 0 2\n", false, {}},
      {"not a number", "0 x 0 0 0 2 0\n", false, {}},
      {"real where an integer goes", "0 1.5 0 0 0 2 0\n", false, {}},
      {"blank line between fields", "0 0 0 0 0 2 0\n\n1 0 0 0 0 3 0\n", false, {}},
  };
  for (const Case& c : cases) {
    std::optional<FieldParams> params = ParseFieldParams(c.text);
    ASSERT_EQ(params.has_value(), c.ok) << c.name;
    if (params) {
      EXPECT_EQ(*params, c.expected) << c.name;
    }
  }
  // All 450 lines start with 0, yet field 400 reads 1.0, so the first column does not pick the
  // field; 401 reading 0.0 shows lines past 401 are dropped and FieldParam gives 0 outside the
  // vector.
  std::string many;
  for (int i = 0; i < 450; ++i) many += "0 0 0 0 0 1 0\n";
  std::optional<FieldParams> params = ParseFieldParams(many);
  ASSERT_TRUE(params);
  EXPECT_EQ(params->size(), size_t(kFieldParamCount));
  EXPECT_EQ(FieldParam(*params, 400), 1.0);
  EXPECT_EQ(FieldParam(*params, 401), 0.0);
  EXPECT_EQ(FieldParam(FieldParams{}, 5), 0.0);
}

TEST(RtfMergeJoinPage, KeepsOneClosingBraceAndCutsTheHeader) {
  const std::string header45 = std::string(45, 'h');
  struct Case {
    std::string name;
    std::string document;
    std::string page;
    std::string expected;
  };
  // JoinPage drops the document's last closing brace and what follows it, writes \page, then cuts
  // the page's header, which ends 45 characters after \'b7 or is the first 48 characters when
  // there is no bullet. Only what follows the page's last brace is trimmed, so one closing brace
  // remains.
  const std::vector<Case> cases = {
      {"the joining brace", "{\\rtf1 first\\par}\r\n",
       "{\\rtf1 head\\'b7" + header45 + "body\\par}\r\n \r\n",
       "{\\rtf1 first\\par\\page body\\par}"},
      {"no bullet: the first 48 characters go", "{\\rtf1 first}", std::string(48, 'x') + "body}",
       "{\\rtf1 first\\page body}"},
      {"only one brace trimmed from the page", "{\\rtf1 a}", "\\'b7" + header45 + "{b}}",
       "{\\rtf1 a\\page {b}}"},
      {"apostrophe trimmed from the document", "{\\rtf1 a'}'", "\\'b7" + header45 + "b}",
       "{\\rtf1 a'\\page b}"},
      {"page shorter than its header", "{\\rtf1 a}", "\\'b7}", "{\\rtf1 a\\page}"},
  };
  for (const Case& c : cases) {
    std::string document = c.document;
    JoinPage(document, c.page);
    EXPECT_EQ(document, c.expected) << c.name;
  }
}

// Merging a page straight into the document must give what merging it apart and joining
// it gives: the same text, font size and reports.
TEST(RtfMergeJoinPage, MergingIntoTheDocumentEqualsMergingThenJoining) {
  const std::string header45 = std::string(45, 'h');
  TAnswer answers;
  answers.Set(1, 0, 1, "A&B Company {x}");
  answers.Set(1, 0, 2, "\\'b7 typed");
  answers.Set(1, 0, 3, "X");
  const FieldParams params(kFieldParamCount, 0.5);
  struct Case {
    std::string name;
    std::string page;
  };
  const std::vector<Case> cases = {
      {"markers after the header", "{\\rtf1\\fs24\\'b7" + header45 + "/*1/ \\fs18 /&3/ /#2/\\par}"},
      {"marker inside the header", "{\\rtf1\\fs24 /#1/\\'b7" + header45 + "/*1/\\par}\r\n"},
      {"no bullet, an answer holding one", std::string(48, 'x') + "\\fs20 /#2/ /*1/}"},
      {"page shorter than its header", "\\'b7\\fs22 }"},
      {"empty body", "\\'b7" + header45 + "  \r\n"},
      {"unreadable field ends the merge", "\\'b7" + header45 + "/#1/ /*999/ /#2/}"},
  };
  for (const Case& c : cases) {
    const RtfTemplate page(c.page);
    std::string joined = "{\\rtf1 first\\par}\r\n";
    std::string direct = joined;
    int32_t joinedSize = 20;
    int32_t directSize = 20;
    ErrorRecorder joinedRec;
    JoinPage(joined, MergePage(answers, 1, 0, page, params, joinedSize));
    const std::vector<int> joinedErrors = joinedRec.codes();
    ErrorRecorder directRec;
    std::string scratch;
    // scratch is a buffer AppendMergedPage may use; the direct path must match merge-then-join in
    // text, in the font size reached from the same starting 20, and in reported codes, including
    // markers inside the header and answers holding the bullet.
    AppendMergedPage(direct, scratch, answers, 1, 0, page, params, directSize);
    EXPECT_EQ(direct, joined) << c.name;
    EXPECT_EQ(directSize, joinedSize) << c.name;
    EXPECT_EQ(directRec.codes(), joinedErrors) << c.name;
    EXPECT_TRUE(BracesBalanced(direct)) << c.name;
  }
}

TEST(RtfMergeDocument, BuildsADocumentFromTheTemplateFolder) {
  TAnswer answers;
  answers.Set(0, 0, 1, "Jane Doe");
  answers.Set(0, 0, 2, "1/5/2024");
  answers.Set(0, 0, 3, "X");
  answers.Set(20, 1, 1, "WWWW");
  answers.Set(5, 0, 1, "never printed");
  const std::string header =
      R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\fnil\fcharset2 Wingdings;}})"
      R"({\*\tsyjoin\'b7}\paperw12240\paperh15840\margl1080\margr1080)";

  ErrorRecorder rec;
  RtfDocumentBuilder builder(answers, kFixtures, kFixtures);
  builder.Reserve({{0, 0}, {20, 1}, {99, 0}});  // room made ahead; 99 has no template
  EXPECT_FALSE(builder.StartDocument(99));      // reported by the print run
  EXPECT_TRUE(rec.empty());
  ASSERT_TRUE(builder.StartDocument(0));  // stored as page0.rtf
  EXPECT_TRUE(builder.AppendPage(20, 1));
  EXPECT_TRUE(rec.empty());
  // Traced: field 1 is fitted and restores 24, the date prints in words, and X becomes the checked
  // glyph in font 1. The second page, merged with continuation 1's answers, sets 20 and fits WWWW
  // to 18.
  EXPECT_EQ(builder.Document(), header +
                                    "\\fs24 Debtor: \\fs24 Jane Doe\\fs24 \\par\r\n"
                                    "Filed: January 5, 2024\\par\r\n"
                                    "Amended \\f1 \\fs23 \\uc0\\u61693 \\fs24\\f0 \\par\r\n"
                                    "\\page \\fs20 Creditor: \\fs18 WWWW\\fs20 \\par\r\n"
                                    "Claim: $\\par\r\n"
                                    "Check \\f1 \\fs23 \\uc0\\u61551 \\fs20\\f0 \\par\r\n}");
  EXPECT_EQ(builder.FontSize(), 20);

  struct Failure {
    int pageType;
    bool appended;
    std::vector<int> errors;
    std::string bodyAdded;
  };
  const std::vector<Failure> failures = {
      {7, false, {1602}, ""},                                  // no template
      {5, true, {1603}, "\\page \\fs24 Name: /#1/\\par\r\n"},  // no parameter file
      {6, true, {2101}, "\\page \\fs24 Name: /#1/\\par\r\n"},  // a bad parameter line
  };
  // A missing template appends nothing and returns false. A missing or bad parameter file still
  // appends the page with its markers left unmerged and returns true, reporting 1603 or 2101.
  for (const Failure& f : failures) {
    ErrorRecorder failRec;
    std::string before = builder.Document();
    // Appended pages go in before the final brace, so the copy drops it and the comparison adds it
    // back.
    before.pop_back();  // the closing brace
    EXPECT_EQ(builder.AppendPage(f.pageType, 0), f.appended) << f.pageType;
    EXPECT_EQ(failRec.codes(), f.errors) << f.pageType;
    EXPECT_EQ(builder.Document(), before + f.bodyAdded + "}") << f.pageType;
  }
}

}  // namespace
}  // namespace tessaly
