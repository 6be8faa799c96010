#include "session/file_commands.h"

#include <gtest/gtest.h>

#include "case/client_file.h"
#include "support/error_recorder.h"
#include "support/test_support.h"

namespace tessaly {
namespace {

using testing::ErrorRecorder;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

TEST(FileCommands, RecentFilesHoldNineWithoutDuplicatesNewestFirst) {
  std::vector<std::string> recent;
  for (int i = 1; i <= 11; ++i) PushRecentFile(recent, "/c/case" + std::to_string(i) + ".tsy");
  EXPECT_EQ(recent.size(), 9u);
  EXPECT_EQ(recent.front(), "/c/case11.tsy");
  EXPECT_EQ(recent.back(), "/c/case3.tsy");
  PushRecentFile(recent, "/C/CASE9.TSY");  // third in the list, other case: moves to the top
  EXPECT_EQ(recent.size(), 9u);
  EXPECT_EQ(recent[0], "/C/CASE9.TSY");
  EXPECT_EQ(std::count(recent.begin(), recent.end(), "/c/case9.tsy"), 0);
  PushRecentFile(recent, "/c/untitled.TSY");
  EXPECT_EQ(recent[0], "/C/CASE9.TSY");
}

TEST(FileCommands, UntitledNamesAndSaveAsNames) {
  EXPECT_TRUE(IsUntitled("Untitled.tsy"));
  EXPECT_TRUE(IsUntitled("/x/UNTITLED.TSY"));
  EXPECT_TRUE(IsUntitled(""));
  EXPECT_FALSE(IsUntitled("/x/Smith.tsy"));
  CaseSession s;
  s.FileName = kUntitledName;
  EXPECT_EQ(ProposedSaveAsName(s), "Untitled.tsy");
  s.store->Set(0, 0, 10, "Smith");
  EXPECT_EQ(ProposedSaveAsName(s), "Smith.tsy");
  s.FileName = "/cases/Jones.tsy";
  EXPECT_EQ(ProposedSaveAsName(s), "/cases/Jones.tsy");

  ErrorRecorder rec;
  EXPECT_EQ(SaveAsTarget("/cases/a.TSY"), "/cases/a.TSY");
  EXPECT_TRUE(rec.empty());
  EXPECT_EQ(SaveAsTarget("/cases/a.txt"), "/cases/a.tsy");
  EXPECT_EQ(SaveAsTarget("/cases.d/a"), "/cases.d/a.tsy");
  EXPECT_EQ(rec.codes(), (std::vector<int>{1101, 1101}));
}

TEST(FileCommands, NewAndOpenPrefillFromTheTemplate) {
  TempDir dir;
  TAnswer tmpl;
  tmpl.Set(6, 0, 6, "Attorney Name");
  ASSERT_TRUE(WriteClientFile(tmpl, dir / "default.tsy"));
  TAnswer file;
  for (int t = 0; t < kPageTypes; ++t) file.SetPgCt(t, t == 1 ? 0 : -1);
  file.Set(1, 0, 50, "OH");
  ASSERT_TRUE(WriteClientFile(file, dir / "Smith.tsy"));

  CaseSession s;
  s.Modified = true;
  ASSERT_TRUE(NewCase(s, dir / "default.tsy"));
  EXPECT_EQ(s.FileName, "Untitled.tsy");
  EXPECT_FALSE(s.Modified);
  EXPECT_EQ(s.store->Get(6, 0, 6), "Attorney Name");
  EXPECT_EQ(s.store->Get(6, 0, 4), "/S/ Attorney Name");  // calculated

  std::vector<std::string> recent;
  ASSERT_TRUE(OpenCase(s, dir / "Smith.tsy", dir / "default.tsy", recent));
  EXPECT_EQ(s.FileName, (dir / "Smith.tsy").string());
  EXPECT_EQ(s.store->Get(1, 0, 50), "OH");
  EXPECT_EQ(s.store->Get(6, 0, 6), "Attorney Name");  // the file has no block for page 6
  EXPECT_EQ(recent, std::vector<std::string>{(dir / "Smith.tsy").string()});

  // Reopen reads the file alone.
  ASSERT_TRUE(ReopenCase(s, dir / "Smith.tsy", recent));
  EXPECT_EQ(s.store->Get(6, 0, 6), "");
  EXPECT_EQ(s.store->Get(1, 0, 50), "OH");
}

TEST(FileCommands, RefusedFilesNeverBecomeTheCurrentFile) {
  TempDir dir;
  WriteBytes(dir / "foreign.tsy", "Not ours\r\n");
  CaseSession s;
  s.FileName = "/cases/Current.tsy";
  s.store->Set(0, 0, 8, "Current");
  std::vector<std::string> recent;
  ErrorRecorder rec;
  // Open: the case becomes a new untitled case.
  EXPECT_FALSE(OpenCase(s, dir / "foreign.tsy", dir / "default.tsy", recent));
  EXPECT_EQ(s.FileName, "Untitled.tsy");
  EXPECT_EQ(s.store->Get(0, 0, 8), "");
  EXPECT_TRUE(recent.empty());
  // Reopen of a refused or vanished file: 1154, and the current case stays as it was.
  s.FileName = "/cases/Current.tsy";
  s.store->Set(0, 0, 8, "Current");
  EXPECT_FALSE(ReopenCase(s, dir / "foreign.tsy", recent));
  EXPECT_FALSE(ReopenCase(s, dir / "gone.tsy", recent));
  EXPECT_EQ(s.FileName, "/cases/Current.tsy");
  EXPECT_EQ(s.store->Get(0, 0, 8), "Current");
  EXPECT_EQ(rec.codes(), (std::vector<int>{3301, 3301, 1154, 1114, 1154}));
  EXPECT_EQ(rec.reports[2].detail, (dir / "foreign.tsy").string());

  // A damaged template: no case starts from it, and 1134 names it.
  WriteBytes(dir / "default.tsy", "Tessaly\r\n10.01\r\n");
  rec.reports.clear();
  EXPECT_FALSE(NewCase(s, dir / "default.tsy"));
  EXPECT_FALSE(OpenCase(s, dir / "foreign.tsy", dir / "default.tsy", recent));
  EXPECT_EQ(s.FileName, "/cases/Current.tsy");
  EXPECT_EQ(s.store->Get(0, 0, 8), "Current");
  EXPECT_EQ(rec.codes(), (std::vector<int>{1114, 1134, 1114, 1134}));
  EXPECT_EQ(rec.reports[1].detail, (dir / "default.tsy").string());
}

TEST(FileCommands, SavingKeepsModifiedOnFailureAndSaveAsNamesTheCase) {
  TempDir dir;
  CaseSession s;
  s.Modified = true;
  s.FileName = (dir / "missing-folder" / "a.tsy").string();
  ErrorRecorder rec;
  EXPECT_FALSE(SaveCase(s));
  EXPECT_TRUE(s.Modified);
  EXPECT_EQ(rec.codes(), std::vector<int>{1111});

  std::vector<std::string> recent;
  EXPECT_FALSE(SaveCaseAs(s, (dir / "nope" / "b.tsy").string(), recent));
  EXPECT_EQ(s.FileName, (dir / "missing-folder" / "a.tsy").string());
  EXPECT_TRUE(recent.empty());
  ASSERT_TRUE(SaveCaseAs(s, (dir / "b.tsy").string(), recent));
  EXPECT_FALSE(s.Modified);
  EXPECT_EQ(s.FileName, (dir / "b.tsy").string());
  EXPECT_EQ(recent.front(), (dir / "b.tsy").string());
  EXPECT_EQ(ReadBytes(dir / "b.tsy"), EncodeClientFile(*s.store));
}

}  // namespace
}  // namespace tessaly
