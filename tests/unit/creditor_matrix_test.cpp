// The creditor matrix: the creditor list, the printed pages and the text file.
#include "output/creditor_matrix.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "case/answer_store.h"
#include "case/client_file.h"
#include "support/error_recorder.h"
#include "support/test_support.h"

namespace tessaly {
namespace {

using testing::ErrorRecorder;
using testing::ReadBytes;
using testing::RunCommand;
using testing::TempDir;

// Page type that the matrix pages are filled into. Slot reads from it, and the page-count and
// last-slot checks read it too.
constexpr int kMatrix = 94;

// Name, Number, Street, Adrs Line 2, City, State, ZIP.
using Record = std::array<const char*, 7>;

// One creditor record placed at a page type, a continuation page and a first field. Its seven
// answers go into fields first to first+6, in the order of Record.
struct Placed {
  int type, cont, first;
  Record record;
};

// Writes record[i] into field first+i. The seven parts must therefore sit in consecutive fields,
// in Record's order.
void Place(TAnswer& store, const Placed& p) {
  for (int i = 0; i < 7; ++i) store.Set(p.type, p.cont, p.first + i, p.record[i]);
}

// A record that differs from the others only by its name, so a case can vary the name alone and
// keep one shared address.
Record Plain(const char* name) {
  return {name, "1", "Main St", "", "Springfield", "IL", "62701"};
}

TEST(CreditorMatrixCollect, SortsDropsRepeatsAndReadsOnlyCountedPages) {
  struct Case {
    const char* what;
    std::vector<Placed> placed;
    MatrixLineKind kind;
    std::vector<std::string> expected;
  };
  const Record zeta = {"Zeta Bank", "9", "Elm Rd", "", "Dover", "DE", "19901"};
  const Record acme = {"Acme Supply", "12", "Oak Ave", "Suite 4", "Austin", "TX", "78701"};
  // In the capitals case "Acme Bank" on 29/1 and "ACME BANK" on 33/0 share an address, so they
  // collapse to the first one read. For "Bob" with every other part blank, the blank between
  // number and street, the ", " and the two blanks before the ZIP all remain, giving "Bob\t \t,
  // ".
  const std::vector<Case> cases = {
      {"Acme before Zeta, line 2 only in the text line when filled",
       {{28, 0, 11, zeta}, {31, 0, 12, acme}},
       MatrixLineKind::kTextFile,
       {"Acme Supply\t12 Oak Ave\tSuite 4\tAustin, TX  78701",
        "Zeta Bank\t9 Elm Rd\tDover, DE  19901"}},
      {"printed lines always carry the line-2 field",
       {{28, 0, 11, zeta}, {31, 0, 12, acme}},
       MatrixLineKind::kPrintedPage,
       {"Acme Supply\t12 Oak Ave\tSuite 4\tAustin, TX  78701",
        "Zeta Bank\t9 Elm Rd\t\tDover, DE  19901"}},
      {"the same creditor in capitals on another schedule is one entry, the first read",
       {{29, 1, 35, Plain("Acme Bank")}, {33, 0, 62, Plain("ACME BANK")}},
       MatrixLineKind::kPrintedPage,
       {"Acme Bank\t1 Main St\t\tSpringfield, IL  62701"}},
      {"same name, other address: two entries",
       {{28, 0, 40, Plain("Acme Bank")},
        {32, 1, 67, {"Acme Bank", "2", "Main St", "", "X", "IL", ""}}},
       MatrixLineKind::kTextFile,
       {"Acme Bank\t1 Main St\tSpringfield, IL  62701", "Acme Bank\t2 Main St\tX, IL  "}},
      {"an empty name is left out, an empty part keeps its separators",
       {{35, 1, 88, {"", "5", "Lost Rd", "", "Nowhere", "NV", "89001"}},
        {34, 1, 63, {"Bob", "", "", "", "", "", ""}}},
       MatrixLineKind::kTextFile,
       {"Bob\t \t,   "}},
      {"continuation 0 of a continuation type and pages past the count are not read",
       {{29, 0, 5, Plain("Template")}, {35, 2, 4, Plain("Past")}, {30, 1, 70, Plain("Kept")}},
       MatrixLineKind::kTextFile,
       {"Kept\t1 Main St\tSpringfield, IL  62701"}},
      {"pages of Schedules G and H are not read",
       {{37, 0, 10, Plain("Landlord")}, {39, 0, 10, Plain("Codebtor")}},
       MatrixLineKind::kTextFile,
       {}},
      {"a tab inside an answer becomes a blank",
       {{33, 0, 6, {"A\tB", "1", "Main St", "", "C", "OH", "1"}}},
       MatrixLineKind::kTextFile,
       {"A B\t1 Main St\tC, OH  1"}},
  };
  for (const Case& c : cases) {
    TAnswer store;
    // Only continuation 1 counts as a read page for these five types. Continuation 0 of type 29
    // and continuation 2 of type 35 are therefore skipped. Types 28, 31 and 33 are placed on page
    // 0 and need no count.
    for (int t : {29, 30, 32, 34, 35}) store.SetPgCt(t, 1);
    for (const Placed& p : c.placed) Place(store, p);
    EXPECT_EQ(CollectCreditors(store, c.kind), c.expected) << c.what;
  }
}

// The four written answers of slot j of a matrix page.
std::array<std::string, 4> Slot(const TAnswer& store, int cont, int j) {
  // Matrix slots are six fields apart, and the test reads the first four of each. For example,
  // slot 7 starts at field 42.
  return {store.Get(kMatrix, cont, 6 * j), store.Get(kMatrix, cont, 6 * j + 1),
          store.Get(kMatrix, cont, 6 * j + 2), store.Get(kMatrix, cont, 6 * j + 3)};
}

// n distinct creditors named C000, C001, ...: the first 273 on Schedule E/F continuation
// pages (seven a page), the rest on Schedule D continuation pages (six a page).
void PlaceCreditors(TAnswer& store, int n) {
  // Upper bound of creditors that fit on the Schedule E/F continuation pages, at seven per page.
  constexpr int kOnEF = 7 * kMaxContinuation;
  // Clears every continuation page of both types first. Names from an earlier, larger run in the
  // same store would otherwise still be read.
  for (int t = 1; t <= kMaxContinuation; ++t) {
    store.ClearPage(35, t);
    store.ClearPage(30, t);
  }
  for (int i = 0; i < n; ++i) {
    std::string name = std::to_string(i);
    // Pads the number to three digits, so 7 becomes "007" and 12 becomes "012". The min keeps the
    // pad at zero once a number has three or more digits.
    name.insert(0, 3 - std::min<size_t>(3, name.size()), '0');
    if (i < kOnEF) {
      // E/F creditor i goes on page 1 + i/7 at name field 4 + 14*(i%7). For example, i = 9 gives
      // page 2, field 32.
      store.Set(35, 1 + i / 7, 4 + 14 * (i % 7), "C" + name);
    } else {
      const int k = i - kOnEF;
      // Schedule D creditor k goes on page 1 + k/6 at name field 5 + 13*(k%6). For example, k = 7
      // gives page 2, field 18.
      store.Set(30, 1 + k / 6, 5 + 13 * (k % 6), "C" + name);
    }
  }
  // Rounds the E/F share up to whole pages. For example, 16 creditors give 2 full pages plus 1
  // partial page, which is 3.
  store.SetPgCt(35, std::min(n, kOnEF) / 7 + (std::min(n, kOnEF) % 7 != 0));
  // Rounds the remainder up to pages of six. The count is 0 when every creditor fits on E/F.
  store.SetPgCt(30, (std::max(0, n - kOnEF) + 5) / 6);
}

TEST(CreditorMatrixPages, SlotsHoldUpperCaseLinesWithLineTwoWhenFilled) {
  TAnswer store;
  Place(store, {28, 0, 11, {"zeta bank", "9", "elm rd", "", "dover", "de", "19901"}});
  Place(store, {28, 0, 40, {"Eddy", "1", "a", "", "b", "c", "d"}});  // after É, sorted as E
  Place(store, {31, 0, 12, {"Éclair Café", "12", "oak ave", "suite 4", "austin", "tx", "78701"}});
  const auto result = FillMatrixPages(store);
  EXPECT_EQ(result.creditors, 3);
  EXPECT_EQ(result.printed, 3);
  // Three creditors fit on one page of eight slots.
  EXPECT_EQ(store.PgCt(kMatrix), 1);
  using Four = std::array<std::string, 4>;
  EXPECT_EQ(Slot(store, 0, 0), (Four{"ÉCLAIR CAFÉ", "12 OAK AVE", "SUITE 4", "AUSTIN, TX  78701"}));
  EXPECT_EQ(Slot(store, 0, 1), (Four{"EDDY", "1 A", "B, C  D", ""}));
  EXPECT_EQ(Slot(store, 0, 2), (Four{"ZETA BANK", "9 ELM RD", "DOVER, DE  19901", ""}));
  EXPECT_EQ(Slot(store, 0, 3), (Four{"", "", "", ""}));
  EXPECT_EQ(MatrixOverflowNotice(result), "");
}

TEST(CreditorMatrixPages, PageCountFollowsTheCreditorsAndStaleSlotsAreCleared) {
  struct Run {
    int creditors;
    int pages;
    std::vector<int> filledPerPage;  // pages 0, 1, 2: slots holding a name
  };
  // One store through the runs in order, as one case printed again and again.
  const std::vector<Run> runs = {
      {16, 2, {8, 8, 0}}, {9, 2, {8, 1, 0}}, {17, 3, {8, 8, 1}},
      {3, 1, {3, 0, 0}},  {0, 0, {0, 0, 0}},
  };
  // One store is carried through all runs. After 16 names fill two pages, the run of 9 must empty
  // slots 1 to 7 of page 1. The run of 0 must bring the page count to 0.
  TAnswer store;
  for (const Run& run : runs) {
    PlaceCreditors(store, run.creditors);
    FillMatrixPages(store);
    EXPECT_EQ(store.PgCt(kMatrix), run.pages) << run.creditors;
    for (int page = 0; page < 3; ++page)
      for (int j = 0; j < 8; ++j) {
        const auto slot = Slot(store, page, j);
        const bool filled = j < run.filledPerPage[page];
        EXPECT_EQ(!slot[0].empty(), filled) << run.creditors << " page " << page << " slot " << j;
        if (!filled) {
          // An unused slot must have all four answers empty, not only its name.
          EXPECT_EQ(slot, (std::array<std::string, 4>{})) << run.creditors;
        }
      }
  }
}

// The pages hold 39 × 8 = 312 slots. 312 creditors fit exactly, while 313 leaves the last one off
// the pages.
TEST(CreditorMatrixPages, BeyondThirtyNinePagesThePagesHoldTheFirstAndTheUserIsTold) {
  struct Case {
    int creditors, printed, pages;
    const char* lastOnPages;  // slot 7 of the last page
  };
  for (const Case& c : std::vector<Case>{{312, 312, 39, "C311"}, {313, 312, 39, "C311"}}) {
    TAnswer store;
    PlaceCreditors(store, c.creditors);
    ErrorRecorder rec;
    const auto result = FillMatrixPages(store);
    EXPECT_EQ(result.creditors, c.creditors);
    EXPECT_EQ(result.printed, c.printed);
    EXPECT_EQ(store.PgCt(kMatrix), c.pages);
    // Field 42 is slot 7 of the last page. It holds C311, the 312th name.
    EXPECT_EQ(store.Get(kMatrix, c.pages - 1, 42), c.lastOnPages);
    EXPECT_EQ(store.Get(kMatrix, c.pages, 0), "");
    const std::string notice = MatrixOverflowNotice(result);
    EXPECT_EQ(notice.empty(), c.creditors == c.printed) << notice;
    if (!notice.empty()) {
      EXPECT_NE(notice.find(std::to_string(c.creditors)), std::string::npos) << notice;
    }
    // Overflow is reported through the returned notice only, never through the error reporter.
    EXPECT_TRUE(rec.empty());
    // The text file is not capped by the page limit. For 313 creditors, C312 still appears, ending
    // its line with CR LF.
    EXPECT_NE(MatrixFileText(store).find("C" + std::to_string(c.creditors - 1) + "\r\n"),
              std::string::npos);
  }
}

// Each creditor is written as its lines followed by two empty lines, with CR LF endings. Names are
// upper-cased, and the accented letter is held in the file as a single byte.
TEST(CreditorMatrixFile, WritesFiveLinesPerCreditorAndLineTwoWhenFilled) {
  TAnswer store;
  Place(store, {28, 0, 11, {"zeta bank", "9", "elm rd", "", "dover", "de", "19901"}});
  // Same creditor in other letter case and same address: it must appear once in the file.
  Place(store, {28, 0, 40, {"ZETA BANK", "9", "ELM RD", "", "DOVER", "DE", "19901"}});
  Place(store, {34, 1, 5, {"José", "12", "oak ave", "suite 4", "austin", "tx", "78701"}});
  // Continuation 1 of type 34 is read only because its page count is 1.
  store.SetPgCt(34, 1);
  TempDir dir;
  const auto file = dir / "matrix.txt";
  ErrorRecorder rec;
  ASSERT_TRUE(WriteMatrixFile(store, file));
  EXPECT_EQ(ReadBytes(file),
            "JOS\xC9\r\n12 OAK AVE\r\nSUITE 4\r\nAUSTIN, TX  78701\r\n\r\n\r\n"
            "ZETA BANK\r\n9 ELM RD\r\nDOVER, DE  19901\r\n\r\n\r\n");
  EXPECT_TRUE(rec.empty());

  TAnswer empty;
  // An empty store still writes a file, and the file has zero bytes.
  ASSERT_TRUE(WriteMatrixFile(empty, file));
  EXPECT_EQ(ReadBytes(file), "");
}

TEST(CreditorMatrixFile, AFileThatCannotBeWrittenReports1110AndLeavesNoFile) {
  TAnswer store;
  Place(store, {28, 0, 11, Plain("Acme")});
  TempDir dir;
  // The parent folder does not exist, so the write must fail.
  const auto file = dir / "missing" / "matrix.txt";
  ErrorRecorder rec;
  EXPECT_FALSE(WriteMatrixFile(store, file));
  // Exactly one report, with code 1110, whose detail carries the path.
  EXPECT_EQ(rec.codes(), std::vector<int>{1110});
  EXPECT_NE(rec.reports[0].detail.find("matrix.txt"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(file));
}

// Checks the first and last answers of records at 28/11, 28/40, 35/88 and 30/70, which end at
// fields 46, 94 and 76. It also checks the fields just outside them (28/10 and 35/95), which must
// be absent.
TEST(CreditorMatrixFields, NameEveryAnswerOfEveryRecord) {
  const FieldSet fields = MatrixFields();
  for (auto pair : {std::pair(28, 11), std::pair(28, 46), std::pair(35, 94), std::pair(30, 76)})
    EXPECT_TRUE(fields.count(pair)) << pair.first << "/" << pair.second;
  EXPECT_FALSE(fields.count({28, 10}));
  EXPECT_FALSE(fields.count({35, 95}));
}

// Runs the built command-line tool on a saved client file, with a temporary home folder. Paths are
// single-quoted for the shell.
TEST(CreditorMatrixCli, WritesTheTextFileOfAClientFile) {
  TempDir dir;
  TAnswer store;
  Place(store, {31, 0, 12, Plain("acme")});
  const auto in = dir / "in.tsy";
  ASSERT_TRUE(WriteClientFile(store, in));
  const auto out = dir / "m.txt";
  const std::string cli =
      std::string("'") + TESSALY_CLI + "' --home '" + dir.path().string() + "' ";
  auto r = RunCommand(cli + "matrix '" + in.string() + "' '" + out.string() + "'");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(out), "ACME\r\n1 MAIN ST\r\nSPRINGFIELD, IL  62701\r\n\r\n\r\n");
  // An output path in a missing folder gives exit status 1 and the 1110 line on stderr.
  r = RunCommand(cli + "matrix '" + in.string() + "' '" + (dir / "no" / "m.txt").string() + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("error 1110:"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace tessaly
