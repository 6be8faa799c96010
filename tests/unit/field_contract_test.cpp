// The field contract: what the program does with each field, found by running the calculation
// steps and reading the field tables, against the controls the screens bind. The installation
// keeps it; every kind of wrong binding is caught with its page type, field and line; and a
// field that a step only empties on a condition may stay editable.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "contract/field_uses.h"
#include "contract/form_check.h"
#include "screens/screen_model.h"
#include "support/test_support.h"

namespace tessaly {
namespace {

using testing::TempDir;

// Path given at build time to the data folder the build installs.
const std::filesystem::path kInstalledData = TESSALY_BUILD_DATA_DIR;

TEST(FieldContract, InstalledScreensKeepIt) {
  // Every problem found in the installed screen folder fails the test with its own text.
  const ScreenCheckReport report = CheckScreenFiles(kInstalledData / "PSF", ProgramFieldUses());
  for (const FormProblem& p : report.problems) ADD_FAILURE() << p.text;
  // The petition's eight pages and Schedule D's three at least.
  for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 28, 29, 30})
    EXPECT_NE(std::find(report.checked.begin(), report.checked.end(), type), report.checked.end())
        << "page type " << type << " was not checked";
  // Some page types lack a screen and are reported as skipped. Type 5 must not be among them.
  EXPECT_FALSE(report.withoutScreen.empty());
  EXPECT_EQ(std::find(report.withoutScreen.begin(), report.withoutScreen.end(), 5),
            report.withoutScreen.end());
}

// What the derivation finds for fields whose steps take different paths: it must see both
// sides of the steps' conditions and tell an override honoured from one ignored.
TEST(FieldContract, DerivesWhatTheStepsDo) {
  struct Case {
    int type, field;
    WriteRule rule;
    std::vector<WriteKind> kinds;
    const char* why;
  };
  using enum WriteRule;
  // kAlways means a step writes the field regardless of its override flag. kUnlessOverridden means
  // it writes only while the field is not overridden. kEmptiedOnCondition means a step only ever
  // empties the field, so no kinds are listed. kNone means no step writes it.
  const std::vector<Case> cases = {
      {28, 69, kAlways, {WriteKind::kAmount}, "Schedule D's page total"},
      {29, 95, kAlways, {WriteKind::kAmount}, "the grand total, emptied on all but the last page"},
      {5, 0, kAlways, {WriteKind::kText}, "the debtor header"},
      {5, 48, kUnlessOverridden, {WriteKind::kText}, "a signature"},
      {5, 13, kUnlessOverridden, {WriteKind::kTick}, "an estimate box, overridden by its line"},
      {5, 47, kUnlessOverridden, {WriteKind::kTick}, "a box the estimate only ever clears"},
      {72, 23, kUnlessOverridden, {WriteKind::kAmount}, "emptied on \"no vehicle\", else computed"},
      {73, 6, kUnlessOverridden, {WriteKind::kNumber}, "the ownership figure, emptied likewise"},
      {67, 24, kEmptiedOnCondition, {}, "122A-1 income, emptied when 122A-1Supp is ticked"},
      {73, 4, kEmptiedOnCondition, {}, "a vehicle described, emptied on \"no vehicle\""},
      {78, 7, kAlways, {WriteKind::kTick}, "ticked only between the two thresholds"},
      {2, 4, kAlways, {WriteKind::kCopy}, "the chapter box copied from page 1"},
      {0, 8, kNone, {}, "Debtor 1's first name, typed"},
  };
  const FieldUses& uses = ProgramFieldUses();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.field) + ": " + c.why);
    // Looked up by (page type, field). The ASSERT ends the case before a missing key is
    // dereferenced.
    const auto it = uses.find({c.type, c.field});
    ASSERT_NE(it, uses.end());
    EXPECT_EQ(it->second.write, c.rule);
    // Compared as sets, so the order of kinds in a case does not matter.
    EXPECT_EQ(it->second.kinds, std::set<WriteKind>(c.kinds.begin(), c.kinds.end()));
  }
  // The copy into 2/4 records its source, field 3 of page type 0.
  EXPECT_TRUE(uses.at({2, 4}).copiedFrom.count({0, 3}));
  // readers names the steps and other consumers that read a field. readAs records how a field is
  // read, such as a tick.
  EXPECT_TRUE(uses.at({0, 8}).readers.count("Calc5"));  // the header routines read the names
  EXPECT_TRUE(uses.at({5, 13}).readers.count("the case-upload file"));
  EXPECT_TRUE(uses.at({69, 19}).readAs.count(ReadKind::kTick));
}

// A screen file of one page type: the rows given (one a line of `rows`), each on its own line
// of the file from line 7 on.
constexpr int kFirstRowLine = 7;

void WriteScreen(const std::filesystem::path& folder, int type, const std::string& rows,
                 const std::string& header = "none") {
  std::string text = "format: " + std::to_string(kScreenFormatVersion) + "\n" +
                     "page: " + std::to_string(type) + "\n" +
                     "form: \"000\"\n"
                     "title: \"Planted\"\n"
                     "header: " +
                     header + "\n" + "items:\n";
  size_t at = 0;
  while (at <= rows.size()) {
    // The min turns a missing newline (npos) into the end of rows, so the last piece is taken
    // whole.
    const size_t end = std::min(rows.find('\n', at), rows.size());
    text += "  - row: [" + rows.substr(at, end - at) + "]\n";
    at = end + 1;
  }
  testing::WriteBytes(folder / ScreenFileName(type), text);
}

// Problems at one page type and field. Field -1 selects the problems about the file as a whole.
std::vector<FormProblem> ProblemsAt(const ScreenCheckReport& report, int type, int field) {
  std::vector<FormProblem> out;
  for (const FormProblem& p : report.problems)
    if (p.pageType == type && p.field == field) out.push_back(p);
  return out;
}

// Returns an empty string when there are no problems, which the passing-bindings test compares
// against.
std::string Texts(const std::vector<FormProblem>& problems) {
  std::string out;
  for (const FormProblem& p : problems) out += "\n  " + p.text;
  return out;
}

// Each case writes one screen, and a second where a copy source is needed. It then looks for a
// problem at that type and field whose text holds the case's words. That problem must name the
// file, the line kFirstRowLine + row (0 when no row), and the prefix "file:line: page type T,
// field F: ".
TEST(FieldContract, CatchesEveryKindOfWrongBinding) {
  struct Case {
    const char* mistake;
    int type, field;    // the screen's page type; field -1: the file as a whole
    int row;            // the row that must be named, -1: none (a field not bound)
    const char* words;  // in the message
    const char* rows;
    const char* header = "none";
    int otherType = -1;  // a second screen, when one is needed
    const char* otherRows = "";
  };
  const std::vector<Case> cases = {
      {"a page total the step always writes, typed into", 28, 69, 0, "Calc28 always writes it",
       "{amount: 69}"},
      {"an always written field made overridable: an override would be undone", 28, 69, 0,
       "whatever its override flag says", "{amount: 69, style: EditOverrideable}"},
      {"a signature the step writes unless overridden, bound plain", 5, 48, 0,
       "writes it while it is not overridden, but it is bound to an editable text field: bind "
       "it EditOverrideable",
       "{text: 48}"},
      {"an estimate box the step writes unless overridden, bound as an output", 5, 13, 0,
       "writes it while it is not overridden", "{output: 13}"},
      {"an estimate box the step writes unless overridden, bound plain", 5, 13, 0,
       "bind it CheckBoxOverrideable", "{check: 13}"},
      {"a tick into an amount field", 5, 13, 1, "writes a tick into it",
       "{text: 48, style: EditOverrideable}\n{amount: 13, style: EditOverrideable}"},
      {"an amount into a check box", 17, 28, 0, "writes an amount into it",
       "{check: 28, style: CheckBoxOverrideable}"},
      {"the copy of a check box into an amount field", 2, 4, 0, "writes a tick into it",
       "{amount: 4, style: EditReadOnly}", "none", 0, "{check: 3}"},
      {"a box read as a tick, bound as an amount", 69, 19, 0, "Calc69 reads it as a tick",
       "{amount: 19}"},
      {"an amount the steps add up, bound as a check box", 28, 37, 0,
       "Calc28 reads it as an amount", "{check: 37}"},
      {"an amount the steps add up, typed as text", 28, 37, 0, "Calc28 reads it as an amount",
       "{text: 37}"},
      {"a field the steps read, not bound", 28, 37, -1, "not bound, but Calc28", "{amount: 66}"},
      {"a creditor's city that only the tables read, not bound", 30, 9, -1,
       "the creditor slot table", "{text: 5}"},
      {"a field bound twice: the screen does not load", 0, -1, 2, "field 8 is bound twice",
       "{text: 8}\n{text: 9}\n{text: 8}"},
      {"a field the debtor header shows, bound again", 5, 2, 1,
       "bound twice: also by the page's header at page5.psf (header)",
       "{text: 48, style: EditOverrideable}\n{text: 2}", "debtor"},
      {"a read-only field nothing computes", 0, 8, 0, "no step computes it",
       "{text: 8, style: EditReadOnly}"},
      {"the case caption on a page whose step copies the debtor line", 5, 8, -1,
       "shown by the page's header, but no step computes it", "{text: 48, style: EditOverrideable}",
       "caption"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mistake);
    TempDir dir;
    WriteScreen(dir.path(), c.type, c.rows, c.header);
    // The copy case needs page type 0's check box 3 on a screen for the source to be known as a
    // tick.
    if (c.otherType >= 0) WriteScreen(dir.path(), c.otherType, c.otherRows);
    const ScreenCheckReport report = CheckScreenFiles(dir.path(), ProgramFieldUses());
    const auto problems = ProblemsAt(report, c.type, c.field);
    bool found = false;
    for (const FormProblem& p : problems) {
      // Only problems holding the expected words are checked. Other problems at the same field are
      // ignored.
      if (p.text.find(c.words) == std::string::npos) continue;
      found = true;
      EXPECT_EQ(p.file, ScreenFileName(c.type));
      EXPECT_EQ(p.line, c.row < 0 ? 0 : kFirstRowLine + c.row);
      const std::string line = c.row < 0 ? "" : ":" + std::to_string(kFirstRowLine + c.row);
      const std::string field = c.field < 0 ? "" : ", field " + std::to_string(c.field);
      const std::string at =
          ScreenFileName(c.type) + line + ": page type " + std::to_string(c.type) + field + ": ";
      // rfind(at, 0) == 0 tests that the text starts with the prefix.
      EXPECT_EQ(p.text.rfind(at, 0), 0u) << p.text;
    }
    EXPECT_TRUE(found) << "no problem saying \"" << c.words << "\" among:" << Texts(problems);
  }
}

// A control placed from a shared block file is named by the block file's line, for every
// placement.
TEST(FieldContract, NamesTheBlockFileOfAPlacedControl) {
  TempDir dir;
  testing::WriteBytes(dir / ScreenFileName(28),
                      "format: " + std::to_string(kScreenFormatVersion) +
                          "\npage: 28\nform: \"000\"\ntitle: \"Planted\"\nheader: none\nitems:\n"
                          "  - {block: planted, at: 11, step: 29, count: 2}\n");
  std::filesystem::create_directories(dir / "blocks");
  testing::WriteBytes(dir / "blocks" / "planted.yaml",
                      "format: " + std::to_string(kScreenFormatVersion) +
                          "\nblock: planted\nitems:\n"
                          "  - row: [{text: +0}]\n"
                          "  - row: [{check: +26}]\n");
  const ScreenCheckReport report = CheckScreenFiles(dir.path(), ProgramFieldUses());
  for (int claim : {37, 66}) {
    SCOPED_TRACE(claim);
    const auto problems = ProblemsAt(report, 28, claim);
    ASSERT_EQ(problems.size(), 1u) << Texts(problems);
    EXPECT_EQ(problems[0].file, "blocks/planted.yaml");
    EXPECT_EQ(problems[0].line, 5);
    EXPECT_NE(problems[0].text.find("Calc28 reads it as an amount"), std::string::npos);
  }
}

// Bindings that keep the contract raise nothing about their field, whatever else the small
// screens leave out.
TEST(FieldContract, PassesBindingsThatKeepIt) {
  // Each binding must raise nothing about its own field. Problems about fields the one-row screen
  // leaves unbound are ignored.
  struct Case {
    const char* binding;
    int type, field;
    const char* row;
  };
  // Fields a step only empties may stay editable. Always-written fields are read-only or outputs.
  // Fields written unless overridden use the overridable styles.
  const std::vector<Case> cases = {
      {"122A-1 income that Calc69 only empties when 122A-1Supp is ticked, editable", 67, 24,
       "{amount: 24}"},
      {"a vehicle described, emptied on \"no vehicle\", editable", 73, 4, "{text: 4}"},
      {"an always written total, read-only", 28, 69, "{amount: 69, style: EditReadOnly}"},
      {"an always written total as an output", 28, 69, "{output: 69}"},
      {"an estimate box, overridable", 5, 13, "{check: 13, style: CheckBoxOverrideable}"},
      {"a signature, overridable", 5, 48, "{text: 48, style: EditOverrideable}"},
      {"a page number as an output", 29, 96, "{output: 96}"},
      {"the ownership figure, an overridable amount", 73, 6,
       "{amount: 6, style: EditOverrideable}"},
      {"a copied chapter box as an output", 2, 4, "{output: 4}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.binding);
    TempDir dir;
    WriteScreen(dir.path(), c.type, c.row);
    const ScreenCheckReport report = CheckScreenFiles(dir.path(), ProgramFieldUses());
    EXPECT_EQ(Texts(ProblemsAt(report, c.type, c.field)), "");
    // Confirms the screen was actually read. Otherwise an empty problem list would pass without
    // checking anything.
    ASSERT_EQ(report.checked, std::vector<int>{c.type});
  }
}

// The command prints each problem on stderr and the summary, with the count of pages checked,
// on stdout, and fails.
TEST(FieldContract, CheckFormsNamesTheProblemsAndThePagesChecked) {
  TempDir dir;
  std::filesystem::create_directories(dir / "data" / "PSF");
  // The one screen types into page 28's total, which Calc28 always writes, so the command must
  // fail.
  WriteScreen(dir / "data" / "PSF", 28, "{amount: 69}");
  const auto r =
      testing::RunCommand(std::string("'") + TESSALY_CLI + "' --home '" + (dir / "home").string() +
                          "' --data '" + (dir / "data").string() + "' check-forms");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("page28.psf:7: page type 28, field 69: Calc28 always writes it"),
            std::string::npos)
      << r.err;
  // The summary starts with the count of screen files and the page types checked, then notes the
  // page types skipped for lack of a screen.
  EXPECT_EQ(r.out.rfind("checked 1 screen files (page types 28); ", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("have no screen yet and were skipped"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace tessaly
