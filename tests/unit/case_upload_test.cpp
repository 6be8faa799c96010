// The case-upload file: its lines, fields, codes and fall-backs.
#include "output/case_upload.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case/answer_store.h"
#include "case/client_file.h"
#include "contract/form_check.h"
#include "support/error_recorder.h"
#include "support/test_support.h"

namespace tessaly {
namespace {

using testing::ErrorRecorder;
using testing::ReadBytes;
using testing::RunCommand;
using testing::TempDir;

// One answer to set, always on continuation 0 of its page type.
struct Answer {
  int type, field;
  const char* text;
};

void SetAll(TAnswer& store, const std::vector<Answer>& answers) {
  for (const Answer& a : answers) store.Set(a.type, 0, a.field, a.text);
}

// The text is split at each CR LF. Text after the last CR LF is not returned, and the check flags
// it: "a\r\nb" yields {"a"} and fails, while empty text yields no lines and passes.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "the text does not end in CR LF";
  return lines;
}

// The fields of a line, each ended by "|": field 1 is [0].
std::vector<std::string> Fields(const std::string& line) {
  // A line "|" yields one empty field. Text after the last bar is dropped and flagged by the check
  // below.
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1)
    fields.push_back(line.substr(start, bar - start));
  EXPECT_EQ(start, line.size()) << "the line does not end in a bar: " << line;
  return fields;
}

TEST(CaseUploadStatistics, FirstLineOfTheExample) {
  TAnswer store;
  SetAll(store, {{2, 4, "X"}, {2, 8, "X"}, {5, 5, "X"}});
  // The empty code pair fills the office and county fields with 0 and 00000.
  const auto lines = Lines(CaseUploadText(store, {}));
  // rfind with position 0 only matches at the start, so this is a prefix check on the statistics
  // line.
  EXPECT_EQ(lines[0].rfind("stat|Orvane - Tessaly|1.001||i|||7|p|c|cv||", 0), 0u) << lines[0];
  EXPECT_EQ(Fields(lines[0]).size(), 34u);
}

TEST(CaseUploadStatistics, EachFieldFollowsItsAnswers) {
  struct Case {
    std::vector<Answer> answers;
    int field;  // 1-based
    std::string expected;
  };
  // Amounts come out without commas or a dollar sign and with exactly two decimals: "1,234.5"
  // becomes 1234.50 and 1234567.891 becomes 1234567.89.
  const std::vector<Case> cases = {
      {{}, 8, ""},
      {{{2, 5, "X"}}, 8, "11"},
      {{{2, 7, "X"}, {2, 6, "X"}}, 8, "12"},
      {{{2, 4, "x"}}, 8, ""},  // only a capital X ticks
      {{{2, 10, "X"}}, 9, "w"},
      {{{2, 9, "X"}, {2, 10, "X"}}, 9, "i"},
      {{}, 10, "o"},
      {{}, 11, "ov"},
      {{{5, 7, "X"}}, 11, "bv"},
      {{{5, 5, "X"}, {5, 7, "X"}}, 10, "c"},
      {{}, 13, "u"},
      {{{0, 5, "X"}}, 13, "y"},
      {{{0, 3, "X"}, {0, 6, "X"}}, 13, "n"},
      {{}, 14, ""},
      {{{5, 15, "X"}, {5, 20, "X"}}, 14, "C"},
      {{{5, 22, "X"}}, 14, "J"},
      // Assets: boxes 23..34, letters A..I, K, L, M; liabilities: 35..43, 45..47, the same
      // letters (44 is no box).
      {{{5, 23, "X"}}, 15, "A"},
      {{{5, 32, "X"}}, 15, "K"},
      {{{5, 34, "X"}}, 15, "M"},
      {{{5, 35, "X"}}, 15, ""},
      {{{5, 35, "X"}}, 16, "A"},
      {{{5, 34, "X"}}, 16, ""},
      {{{5, 43, "X"}}, 16, "I"},
      {{{5, 44, "X"}}, 16, ""},
      {{{5, 45, "X"}}, 16, "K"},
      {{{5, 47, "X"}}, 16, "M"},
      {{{5, 44, "X"}, {5, 46, "X"}}, 16, "L"},
      {{}, 17, "n"},
      {{{0, 4, "X"}}, 17, "y"},
      {{{70, 10, "X"}}, 21, "y"},
      {{}, 21, "n"},
      {{{2, 12, "X"}}, 24, "y"},
      // Amounts 25..31 only when above 0; 32 and 33 whatever the value.
      {{{49, 10, "0"}}, 25, ""},
      {{{49, 10, "-5"}}, 25, ""},
      {{{49, 10, "1,234.5"}}, 25, "1234.50"},
      {{{49, 18, "$12"}}, 31, "12.00"},
      {{{49, 17, "1234567.891"}}, 30, "1234567.89"},
      {{{68, 18, "7"}}, 32, ""},
      {{{0, 3, "X"}, {68, 18, "0"}, {80, 22, "9"}}, 32, "0.00"},
      {{{0, 6, "X"}, {68, 18, "5"}, {80, 22, "-3"}}, 32, "-3.00"},
      {{{50, 15, "0"}}, 33, "0.00"},
      {{}, 33, "0.00"},
      {{{50, 15, "2,000"}}, 33, "2000.00"},
  };
  for (const Case& c : cases) {
    TAnswer store;
    // A new store starts with 0/3 ticked. Clearing it lets each case tick only the boxes its
    // answers list, which is why the empty case gives "u" for field 13.
    store.Set(0, 0, 3, "");  // a new case ticks it
    SetAll(store, c.answers);
    const auto fields = Fields(Lines(CaseUploadText(store, {}))[0]);
    // The assertion stops the test before indexing if the line does not have all 34 fields.
    ASSERT_EQ(fields.size(), 34u);
    EXPECT_EQ(fields[c.field - 1], c.expected)
        << "field " << c.field << (c.answers.empty() ? " of an empty case" : "");
  }
}

TEST(CaseUploadStatistics, AnAmountThatIsNoNumberIsReportedAndCountsAsZero) {
  TAnswer store;
  SetAll(store, {{49, 10, "abc"}, {50, 15, "abc"}});
  ErrorRecorder rec;
  const auto fields = Fields(Lines(CaseUploadText(store, {}))[0]);
  EXPECT_EQ(fields[24], "");
  EXPECT_EQ(fields[32], "0.00");
  // Each amount that is not a number is reported once with code 2120. Field 25 (index 24) is then
  // left empty, and field 33 (index 32) shows 0.00.
  EXPECT_EQ(rec.codes(), (std::vector<int>{2120, 2120}));
}

// A debtor with every answer of the debtor line filled.
void SetDebtor(TAnswer& store) {
  SetAll(store, {{0, 8, "Ann"},
                 {0, 9, "B"},
                 {0, 10, "Lee"},
                 {1, 46, "12"},
                 {1, 47, "Oak St"},
                 {1, 48, "Apt 3"},
                 {1, 49, "Columbus"},
                 {1, 50, "OH"},
                 {1, 51, "43004"},
                 {6, 4, "/S/ Jo Law"}});
  const char* digits = "123456789";
  // One digit per field, 66/9 to 66/17; the debtor line shows them as 123-45-6789.
  for (int i = 0; i < 9; ++i) store.Set(66, 0, 9 + i, std::string(1, digits[i]));
}

TEST(CaseUploadFile, WithoutJointDebtorAndOtherNamesItHasExactly47Lines) {
  TAnswer store;
  SetDebtor(store);
  // The pair is the office code, then the county code. The office appears as field 10 and the
  // county, padded, as field 17, as the CLI test confirms with --office 2 --county 5.
  const auto lines = Lines(CaseUploadText(store, {3, 5}));
  // The 47 lines are the statistics line, 44 lines holding one bar, an empty line and the debtor
  // line. The street field joins 1/46 and 1/47 with a blank.
  ASSERT_EQ(lines.size(), 47u);
  for (int i = 1; i <= 44; ++i) EXPECT_EQ(lines[i], "|") << i;
  EXPECT_EQ(lines[45], "");
  EXPECT_EQ(lines[46],
            "debt|db|Ann|B|Lee|||123-45-6789||3|12 Oak St|Apt 3||Columbus|OH|43004|00005|||n||");
}

TEST(CaseUploadFile, CountyCodesArePaddedToFiveDigits) {
  struct Case {
    int county;
    const char* expected;
  };
  for (const Case& c :
       std::vector<Case>{{0, "00000"}, {5, "00005"}, {39049, "39049"}, {123456, "123456"}}) {
    TAnswer store;
    const auto fields = Fields(Lines(CaseUploadText(store, {0, c.county}))[46]);
    // Padding only adds zeros on the left; 123456 is kept whole rather than cut to five digits.
    EXPECT_EQ(fields[16], c.expected);
    EXPECT_EQ(fields[9], "0");
  }
}

TEST(CaseUploadFile, JointDebtorAddressFallsBackPartByPart) {
  struct Case {
    const char* what;
    std::vector<Answer> own;
    std::vector<std::string> fields11to16;
  };
  const std::vector<Case> cases = {
      {"no address of his own", {}, {"12 Oak St", "Apt 3", "", "Columbus", "OH", "43004"}},
      {"an own street number alone is his street",
       {{1, 59, "7"}},
       {"7", "Apt 3", "", "Columbus", "OH", "43004"}},
      {"an own street without a number is his street",
       {{1, 60, "PO Box 5"}},
       {"PO Box 5", "Apt 3", "", "Columbus", "OH", "43004"}},
      {"own city and ZIP",
       {{1, 62, "Dayton"}, {1, 64, "45401"}},
       {"12 Oak St", "Apt 3", "", "Dayton", "OH", "45401"}},
      {"a whole address of his own",
       {{1, 59, "9"},
        {1, 60, "Elm"},
        {1, 61, "Unit B"},
        {1, 62, "Erie"},
        {1, 63, "PA"},
        {1, 64, "16501"}},
       {"9 Elm", "Unit B", "", "Erie", "PA", "16501"}},
  };
  for (const Case& c : cases) {
    TAnswer store;
    SetDebtor(store);
    SetAll(store, {{0, 26, "Bo"}, {0, 27, "C"}, {0, 28, "Lee"}});
    // The joint debtor's digits run 9 down to 1, giving 987-65-4321.
    for (int i = 0; i < 9; ++i) store.Set(66, 0, 47 + i, std::to_string(9 - i));
    SetAll(store, c.own);
    const auto lines = Lines(CaseUploadText(store, {1, 42}));
    ASSERT_EQ(lines.size(), 48u) << c.what;
    const auto fields = Fields(lines[47]);
    ASSERT_EQ(fields.size(), 21u) << c.what;
    EXPECT_EQ(
        std::vector<std::string>(fields.begin(), fields.begin() + 10),
        (std::vector<std::string>{"debt", "jdb", "Bo", "C", "Lee", "", "", "987-65-4321", "", "1"}))
        << c.what;
    // Fields 11 to 16 are the street, second line, a blank field, city, state and ZIP. Each falls
    // back to the debtor's part only when the joint debtor's own part is empty. An own street
    // number alone ("7") replaces the whole "12 Oak St".
    EXPECT_EQ(std::vector<std::string>(fields.begin() + 10, fields.begin() + 16), c.fields11to16)
        << c.what;
    EXPECT_EQ(fields[16], "00042") << c.what;
  }
}

TEST(CaseUploadFile, OtherNamesFollowInOrderWithTheirRole) {
  struct Case {
    const char* attorney;  // p6[4]
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"/S/ Jo Law",
       {"alas|db|aka|A1|A2|A3|||", "alas|db|aka|B1|||||", "alas|jdb|aka|D1|D2|D3|||"}},
      {"",
       {"alas|propdb|aka|A1|A2|A3|||", "alas|propdb|aka|B1|||||", "alas|propjdb|aka|D1|D2|D3|||"}},
  };
  for (const Case& c : cases) {
    TAnswer store;
    // The joint debtor's first other name has no first name: no line, even with the rest.
    SetAll(store, {{0, 8, "Ann"},
                   {0, 12, "A1"},
                   {0, 13, "A2"},
                   {0, 14, "A3"},
                   {0, 15, "B1"},
                   {0, 31, "C2"},
                   {0, 33, "D1"},
                   {0, 34, "D2"},
                   {0, 35, "D3"},
                   {6, 4, c.attorney}});
    const auto lines = Lines(CaseUploadText(store, {}));
    // 47 base lines plus three other-name lines.
    ASSERT_EQ(lines.size(), 50u);  // no joint-debtor line: answer 26 is empty
    // A signature on 6/4 gives "n" in field 20 and the db/jdb roles; an empty one gives "y" and
    // the propdb/propjdb roles.
    EXPECT_EQ(Fields(lines[46])[19], c.attorney[0] ? "n" : "y");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 47, lines.end()), c.expected);
  }
}

TEST(CaseUploadFile, BarsAndLineBreaksInsideAnswersBecomeBlanks) {
  TAnswer store;
  // Each bar, CR and LF becomes one blank, so "Line\r\nTwo" becomes "Line  Two" with two blanks.
  SetAll(store, {{0, 8, "Ann|Marie"}, {1, 48, "Line\r\nTwo"}, {0, 12, "A|K|A"}});
  const auto lines = Lines(CaseUploadText(store, {}));
  ASSERT_EQ(lines.size(), 48u);
  const auto debtor = Fields(lines[46]);
  ASSERT_EQ(debtor.size(), 21u);
  EXPECT_EQ(debtor[2], "Ann Marie");
  EXPECT_EQ(debtor[11], "Line  Two");
  // The other-name line keeps its eight fields because the bars inside "A|K|A" no longer split it.
  EXPECT_EQ(Fields(lines[47]).size(), 8u);
}

TEST(CaseUploadFile, WritesWindows1252OrReportsWhyItCannot) {
  TAnswer store;
  SetAll(store, {{0, 8, "José"}});
  TempDir dir;
  std::string error;
  ASSERT_TRUE(WriteCaseUpload(store, dir / "up.txt", {}, error)) << error;
  const std::string bytes = ReadBytes(dir / "up.txt");
  // The accented letter is written as the single Windows-1252 byte 0xE9.
  EXPECT_NE(bytes.find("debt|db|Jos\xE9|"), std::string::npos);
  EXPECT_EQ(bytes.rfind("stat|", 0), 0u);
  const auto missing = dir / "no" / "up.txt";
  // A missing folder makes the write fail with a message and leaves no file behind.
  EXPECT_FALSE(WriteCaseUpload(store, missing, {}, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(CaseUploadFields, NameEveryAnswerTheFileReads) {
  // A FieldSet holds (page type, field) pairs. The absent pairs include 5/44, which is no box, and
  // other answers the upload never reads.
  const FieldSet fields = CaseUploadFields();
  for (auto pair :
       {std::pair(0, 3), std::pair(0, 35), std::pair(1, 61), std::pair(5, 47), std::pair(66, 55),
        std::pair(68, 18), std::pair(80, 22), std::pair(50, 15), std::pair(6, 4), std::pair(1, 64)})
    EXPECT_TRUE(fields.count(pair)) << pair.first << "/" << pair.second;
  for (auto pair : {std::pair(5, 44), std::pair(2, 46), std::pair(49, 12), std::pair(0, 11)})
    EXPECT_FALSE(fields.count(pair)) << pair.first << "/" << pair.second;
  const FieldSet all = OtherTableFields();
  EXPECT_TRUE(all.count({80, 22}));
  EXPECT_TRUE(all.count({35, 94}));  // the matrix's fields are there too
}

TEST(CaseUploadCli, WritesTheChosenCodesAndRefusesBadOnes) {
  TempDir dir;
  TAnswer store;
  SetDebtor(store);
  const auto in = dir / "in.tsy";
  ASSERT_TRUE(WriteClientFile(store, in));
  const auto out = dir / "up.txt";
  // Paths are wrapped in single quotes so that the shell passes them whole.
  const std::string cli = std::string("'") + TESSALY_CLI + "' --home '" + dir.path().string() +
                          "' upload '" + in.string() + "' '" + out.string() + "' ";
  auto r = RunCommand(cli + "--county 5 --office 2");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = Lines(ReadBytes(out));
  ASSERT_EQ(lines.size(), 47u);
  const auto fields = Fields(lines[46]);
  EXPECT_EQ(fields[9], "2");
  EXPECT_EQ(fields[16], "00005");

  // A negative county, a non-numeric office, a missing value and an unknown option each make the
  // command exit with status 1.
  for (const char* bad : {"--county -1", "--office x", "--county", "--zip 3"}) {
    r = RunCommand(cli + bad);
    EXPECT_EQ(r.status, 1) << bad;
  }
}

}  // namespace
}  // namespace tessaly
