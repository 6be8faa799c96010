/*
 * Tests the client-file codec, in which EncodeClientFile and WriteClientFile turn a TAnswer store
 * into CRLF-separated text, and ReadClientFile and ReadClientFileBytes load such text back into a
 * store. The text is a header followed by one fixed-size block per written page: the program name,
 * a version, three case values, a page-counts section and a page-data marker. SplitCrLf and
 * JoinCrLf let a test edit single lines of an encoded file before reading it. That makes it
 * possible to check the error code and the 1-based line number reported for each kind of damage.
 * An ErrorRecorder built before a call collects the codes and details reported while it exists.
 */
#include "case/client_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/error_recorder.h"
#include "support/test_support.h"

namespace tessaly {
namespace {

using testing::ErrorRecorder;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// 207 lines: five header lines, the "***** Page Counts" marker, 200 count lines and the "*****
// Page Data" marker, so the first block header sits at index 207.
constexpr int kHeaderLines = 5 + 1 + 200 + 1;
// One block is its header line plus a text line and a flag line for each of fields 0 to 200: 1 + 2
// * 201 = 403.
constexpr int kBlockLines = 403;

// A trailing CRLF yields no empty last element because the loop ends when pos reaches the size, so
// "a\r\nb\r\n" gives {"a", "b"}. A final piece without CRLF is still kept, and a bare LF stays
// inside its line.
std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) {
      lines.push_back(text.substr(pos));
      break;
    }
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

// Every line, the last included, gets a CRLF, so JoinCrLf(SplitCrLf(x)) gives back x for any x
// that ends in CRLF.
std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

// The lines of a client file for a new store whose counts are all -1 except the given type
// (count 0): a small but complete file, 208 + 403 lines.
std::vector<std::string> OnePageFile(int type) {
  TAnswer store;
  // Types with count -1 get no block, so the file holds the header and the single block of the
  // given type.
  for (int t = 0; t < kPageTypes; ++t) store.SetPgCt(t, t == type ? 0 : -1);
  return SplitCrLf(EncodeClientFile(store));
}

TEST(ClientFile, NewCaseHasTheExactLineLayout) {
  TAnswer store;
  const std::string bytes = EncodeClientFile(store);
  // The encoding must end in CRLF; otherwise the line count below would hide a missing line end.
  ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  const auto lines = SplitCrLf(bytes);
  // 201 blocks: one for each of the 200 types at count 0, plus a second one for type 90, which
  // starts at count 1.
  ASSERT_EQ(lines.size(), static_cast<size_t>(kHeaderLines + 201 * kBlockLines));
  EXPECT_EQ(lines[0], "Tessaly");
  EXPECT_EQ(lines[1], " 1.00100000000000E+0001");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "0");
  EXPECT_EQ(lines[4], " 0.00000000000000E+0000");
  EXPECT_EQ(lines[5], "***** Page Counts");
  // Every count is 0 except type 90, and the message names the 1-based file line.
  for (int t = 0; t < 200; ++t) EXPECT_EQ(lines[6 + t], t == 90 ? "1" : "0") << "line " << 7 + t;
  EXPECT_EQ(lines[96], "1");  // line 97 holds the count of Form 423
  EXPECT_EQ(lines[206], "***** Page Data");
  EXPECT_EQ(lines[207], "***** Page 0; Cont 0");
  EXPECT_EQ(lines[208 + 2 * 3], "X");  // the Chapter 7 box
  // Type 90 has two blocks: Debtor 1 and Debtor 2.
  EXPECT_EQ(lines[kHeaderLines + 90 * kBlockLines], "***** Page 90; Cont 0");
  EXPECT_EQ(lines[kHeaderLines + 91 * kBlockLines], "***** Page 90; Cont 1");
  // Type 90's extra block shifts every later type by one block.
  EXPECT_EQ(lines[kHeaderLines + 92 * kBlockLines], "***** Page 91; Cont 0");
  // The last line is the override flag of field 200 in the last block.
  EXPECT_EQ(lines.back(), "0");
}

// The fixed form is 23 characters: a sign column holding a blank or a minus, one digit, a point,
// 14 decimals, "E", the exponent sign and four exponent digits. ParseFileNumber must read each
// form back to the same double.
TEST(ClientFile, FloatsHaveTheFixedScientificForm) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{10.01, " 1.00100000000000E+0001"},
               {0, " 0.00000000000000E+0000"},
               {-1.055, "-1.05500000000000E+0000"},
               {0.00012345, " 1.23450000000000E-0004"},
               {1e100, " 1.00000000000000E+0100"}};
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFileFloat(c.value), c.text);
    EXPECT_EQ(FormatFileFloat(c.value).size(), 23u);
    double back = -1;
    ASSERT_TRUE(ParseFileNumber(c.text, back)) << c.text;
    EXPECT_DOUBLE_EQ(back, c.value);
  }
}

TEST(ClientFile, WrittenReadAndWrittenAgainIsByteIdentical) {
  TempDir dir;
  TAnswer store;
  store.ExemptionFile = "/home/a/Exemptions/Ohio.txt";
  store.DistrictMultiplierIdx = 12;
  store.DistrictMultiplier = 1.055;
  // Count 3 puts continuations 0 to 3 of type 29 in the file, so the field and flag set on
  // continuation 3 are written.
  store.SetPgCt(29, 3);
  store.SetPgCt(90, 1);
  store.Set(0, 0, 8, "José");  // fits Windows-1252
  store.Set(29, 3, 31, "1,234.50");
  store.SetOvRide(29, 3, 31, true);
  store.Set(52, 0, 20, "line one | line two");
  const auto first = dir / "a.tsy";
  ASSERT_TRUE(WriteClientFile(store, first));
  // Windows-1252 on disk: é is one byte.
  EXPECT_NE(ReadBytes(first).find("Jos\xE9\r\n"), std::string::npos);

  TAnswer read;
  ErrorRecorder rec;
  // The recorder exists before the read, so any report made while reading would show up in it.
  ASSERT_TRUE(ReadClientFile(read, first));
  EXPECT_TRUE(rec.empty());
  EXPECT_EQ(read.Get(0, 0, 8), "José");
  EXPECT_EQ(read.Get(29, 3, 31), "1,234.50");
  EXPECT_TRUE(read.OvRide(29, 3, 31));
  EXPECT_EQ(read.PgCt(29), 3);
  EXPECT_EQ(read.ExemptionFile, store.ExemptionFile);
  EXPECT_EQ(read.DistrictMultiplierIdx, 12);
  EXPECT_DOUBLE_EQ(read.DistrictMultiplier, 1.055);
  const auto second = dir / "b.tsy";
  ASSERT_TRUE(WriteClientFile(read, second));
  // A second write of the read store must reproduce every byte, header values and flags included.
  EXPECT_EQ(ReadBytes(first), ReadBytes(second));
}

TEST(ClientFile, TextThatWindows1252CannotHoldIsWrittenAsUtf8AndReadBack) {
  TempDir dir;
  TAnswer store;
  // None of these characters fit Windows-1252, so this field must appear in the file as UTF-8
  // bytes.
  store.Set(0, 0, 8, "Zoë Łukasz 李");
  // A text that does fit Windows-1252, in the same store, must still read back as the same UTF-8
  // string.
  store.Set(0, 0, 9, "Café");
  ASSERT_TRUE(WriteClientFile(store, dir / "u.tsy"));
  const std::string bytes = ReadBytes(dir / "u.tsy");
  EXPECT_NE(bytes.find("Zoë Łukasz 李"), std::string::npos);
  TAnswer read;
  ASSERT_TRUE(ReadClientFile(read, dir / "u.tsy"));
  EXPECT_EQ(read.Get(0, 0, 8), "Zoë Łukasz 李");
  EXPECT_EQ(read.Get(0, 0, 9), "Café");
}

TEST(ClientFile, LineBreaksInsideATextNeverSplitTheFile) {
  TAnswer store;
  // CRLF, a bare LF and a bare CR each become " | " when read back, as the expectation below
  // shows.
  store.Set(52, 0, 20, "first\r\nsecond\nthird\rfourth");
  store.Set(52, 0, 21, "after");
  TAnswer read;
  ASSERT_TRUE(ReadClientFileBytes(read, EncodeClientFile(store), "m.tsy"));
  EXPECT_EQ(read.Get(52, 0, 20), "first | second | third | fourth");
  // The next field reads back intact, which shows the breaks did not add lines that would shift
  // later fields.
  EXPECT_EQ(read.Get(52, 0, 21), "after");
}

// The first line is accepted when it is a nonempty, case-sensitive substring of "Tessaly". A
// refused line is reported as 3301 with the line itself as detail.
TEST(ClientFile, ProgramLineMustBeAPieceOfTheProgramName) {
  struct Case {
    const char* line;
    bool accepted;
  } cases[] = {
      {"Tessaly", true},  {"Tess", true}, {"saly", true},     {"Tessaly client file", false},
      {"tessaly", false}, {"", false},    {" Tessaly", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto lines = OnePageFile(3);
    lines[0] = c.line;
    TAnswer store;
    ErrorRecorder rec;
    EXPECT_EQ(ReadClientFileBytes(store, JoinCrLf(lines), "x.tsy"), c.accepted);
    if (c.accepted) {
      EXPECT_TRUE(rec.empty());
    } else {
      ASSERT_EQ(rec.codes(), std::vector<int>{3301});
      EXPECT_EQ(rec.reports[0].detail, c.line);
    }
  }
}

// Only the integer part of the version is checked; it must be 10 in either the plain form or the
// fixed scientific form. A refusal is reported as 3302 with the file name as detail, not the line.
TEST(ClientFile, VersionIntegerPartMustBeTen) {
  struct Case {
    const char* line;
    bool accepted;
  } cases[] = {{"10.999", true},
               {" 1.09990000000000E+0001", true},
               {"10", true},
               {" 1.00100000000000E+0001", true},
               {"11", false},
               {"9.99", false},
               {" 1.10000000000000E+0001", false},
               {"-10.5", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto lines = OnePageFile(3);
    lines[1] = c.line;
    TAnswer store;
    ErrorRecorder rec;
    EXPECT_EQ(ReadClientFileBytes(store, JoinCrLf(lines), "/cases/x.tsy"), c.accepted);
    if (c.accepted) {
      EXPECT_TRUE(rec.empty());
      // Every accepted file leaves VersionNo at 10.01, even "10.999", so the version in the file
      // is not copied into the store.
      EXPECT_DOUBLE_EQ(store.VersionNo, 10.01);
    } else {
      ASSERT_EQ(rec.codes(), std::vector<int>{3302});
      EXPECT_EQ(rec.reports[0].detail, "/cases/x.tsy");
    }
  }
}

// The file is read over a clone of a template. A type with count -1 has no block and keeps the
// template's fields, and pages past a type's count keep the template's text and flags.
TEST(ClientFile, NegativeCountSkipsTheTypeAndPagesBeyondCountsKeepTheTemplate) {
  TAnswer tmpl;
  tmpl.Set(3, 0, 7, "template p3");
  tmpl.Set(29, 1, 5, "template continuation");
  tmpl.SetOvRide(29, 1, 5, true);
  tmpl.Set(7, 0, 1, "template p7");

  TAnswer file;  // every type -1 but type 7 (count 0) and type 29 (count 0)
  for (int t = 0; t < kPageTypes; ++t) file.SetPgCt(t, (t == 7 || t == 29) ? 0 : -1);
  file.Set(7, 0, 1, "from file");

  auto store = tmpl.Clone();
  ErrorRecorder rec;
  ASSERT_TRUE(ReadClientFileBytes(*store, EncodeClientFile(file), "x.tsy"));
  EXPECT_TRUE(rec.empty());
  EXPECT_EQ(store->Get(3, 0, 7), "template p3");  // type 3 had no block
  // The count is still taken from the file even for a type whose block was skipped, so the
  // template's count is replaced by -1.
  EXPECT_EQ(store->PgCt(3), -1);
  EXPECT_EQ(store->Get(29, 1, 5), "template continuation");  // beyond the count
  EXPECT_TRUE(store->OvRide(29, 1, 5));
  EXPECT_EQ(store->Get(7, 0, 1), "from file");
  EXPECT_EQ(store->Get(0, 0, 3), "X");  // type 0 skipped: the new store's tick stays
}

// A flag line is set by any nonzero integer, blanks around it allowed (" 2 "); "0" clears a flag
// that was set before.
TEST(ClientFile, OverrideFlagAnyNonZeroIntegerSetsIt) {
  auto lines = OnePageFile(4);
  const int firstFlag = kHeaderLines + 2;  // after the block header and field 0's text
  lines[firstFlag] = "-7";
  lines[firstFlag + 2] = " 2 ";
  TAnswer store;
  store.SetOvRide(4, 0, 2, true);  // cleared by the file's "0"
  ASSERT_TRUE(ReadClientFileBytes(store, JoinCrLf(lines), "x.tsy"));
  EXPECT_TRUE(store.OvRide(4, 0, 0));
  EXPECT_TRUE(store.OvRide(4, 0, 1));
  EXPECT_FALSE(store.OvRide(4, 0, 2));
}

// Each damage is refused with code 1114, whose detail holds the path and "line N:" with N 1-based.
// ErrFlag is set only when the damage lies inside the page blocks.
TEST(ClientFile, DamagedFilesAreRefusedWithTheFileAndLine) {
  const auto good = OnePageFile(4);
  const int block = kHeaderLines;  // index of the page header line
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int line;      // the line number the message names
    bool errFlag;  // damage inside the page blocks
  };
  auto cut = [&](size_t n) { return std::vector<std::string>(good.begin(), good.begin() + n); };
  auto with = [&](int index, const char* text) {
    auto l = good;
    l[index] = text;
    return l;
  };
  std::vector<Case> cases = {
      {"only the program line", cut(1), 2, false},
      {"ends inside the counts", cut(50), 51, false},
      {"ends before the data marker", cut(206), 207, false},
      {"ends before the block", cut(207), 208, true},
      {"ends inside the block", cut(block + 100), block + 101, true},
      {"ends before the last flag", cut(block + 402), block + 403, true},
      {"count not a number", with(6 + 4, "one"), 11, false},
      {"count above 39", with(6 + 29, "40"), 36, false},
      {"district index not a number", with(3, "1.5"), 4, false},
      {"multiplier not a number", with(4, "abc"), 5, false},
      {"version not a number", with(1, "ten"), 2, false},
      {"flag not an integer", with(block + 2, "yes"), block + 3, true},
      {"flag empty", with(block + 4, ""), block + 5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TAnswer store;
    ErrorRecorder rec;
    EXPECT_FALSE(ReadClientFileBytes(store, JoinCrLf(c.lines), "/cases/bad.tsy"));
    // A single report is expected, so reading stops at the first damage.
    ASSERT_EQ(rec.codes(), std::vector<int>{1114});
    EXPECT_NE(rec.reports[0].detail.find("/cases/bad.tsy"), std::string::npos);
    EXPECT_NE(rec.reports[0].detail.find("line " + std::to_string(c.line) + ":"), std::string::npos)
        << rec.reports[0].detail;
    EXPECT_EQ(store.ErrFlag, c.errFlag);
  }
}

// Stripping every CR and the final LF still has to read, which proves bare LF line ends are
// accepted and the last line needs no line end.
TEST(ClientFile, ReadsFilesWithBareLineFeedsAndWithoutTheLastLineEnd) {
  TAnswer store;
  store.Set(2, 0, 200, "last field");
  std::string text = EncodeClientFile(store);
  std::string lf;
  for (char ch : text)
    if (ch != '\r') lf += ch;
  lf.pop_back();  // no line end after the last flag
  TAnswer read;
  ASSERT_TRUE(ReadClientFileBytes(read, lf, "lf.tsy"));
  EXPECT_EQ(read.Get(2, 0, 200), "last field");
}

// A missing file is reported as 1114 with its name, and each failed write as 1111.
TEST(ClientFile, MissingFileAndFailedWriteAreReportedAndLeaveNothingBehind) {
  TempDir dir;
  ErrorRecorder rec;
  TAnswer store;
  EXPECT_FALSE(ReadClientFile(store, dir / "absent.tsy"));
  ASSERT_EQ(rec.codes(), std::vector<int>{1114});
  EXPECT_NE(rec.reports[0].detail.find("absent.tsy"), std::string::npos);

  // The target's folder does not exist.
  EXPECT_FALSE(WriteClientFile(store, dir / "no-such-folder" / "a.tsy"));
  // The target is a folder: the rename fails and the folder stays as it was.
  std::filesystem::create_directory(dir / "case.tsy");
  WriteBytes(dir / "case.tsy" / "inside", "kept");
  EXPECT_FALSE(WriteClientFile(store, dir / "case.tsy"));
  // The reports add up in the recorder: one failed read, then two failed writes.
  EXPECT_EQ(rec.codes(), (std::vector<int>{1114, 1111, 1111}));
  EXPECT_NE(rec.reports[2].detail.find("case.tsy"), std::string::npos);
  EXPECT_EQ(ReadBytes(dir / "case.tsy" / "inside"), "kept");
  // No temporary file is left in the folder.
  int entries = 0;
  // Only the folder made for the test may remain, so neither failed write left a temporary file
  // behind.
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(ClientFile, SavingOverAnExistingCaseReplacesItWhole) {
  TempDir dir;
  const auto file = dir / "c.tsy";
  TAnswer big;
  // 40 pages of long text make the first file far longer than the second, so any leftover tail
  // would show in the byte comparison.
  big.SetPgCt(29, 39);
  for (int c = 0; c <= 39; ++c) big.Set(29, c, 100, "long text on every page");
  ASSERT_TRUE(WriteClientFile(big, file));
  TAnswer small;
  ASSERT_TRUE(WriteClientFile(small, file));
  EXPECT_EQ(ReadBytes(file), EncodeClientFile(small));
}

}  // namespace
}  // namespace tessaly
