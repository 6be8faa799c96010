/*
 * Checks the settings layer against real files in a fresh TempDir. DefaultSettings derives every
 * folder from an AppFolders pair, ReadINI and WriteINI carry a Settings value to and from a CRLF
 * line file, and PrepareDataFolders builds and seeds the home folders on first start. An
 * ErrorRecorder made before a call lets a test check both the returned flag and the error codes
 * that were reported.
 */
#include "session/settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "case/client_file.h"
#include "support/error_recorder.h"
#include "support/test_support.h"

namespace tessaly {
namespace {

using testing::ErrorRecorder;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Neither folder is created here, so each test makes the ones it needs or leaves that to the code
// under test.
AppFolders FoldersIn(const TempDir& dir) {
  return {dir / "home", dir / "data"};
}

TEST(Settings, DefaultsLiveBelowTheHomeAndDataFolders) {
  TempDir dir;
  const Settings s = DefaultSettings(FoldersIn(dir));
  const std::string home = (dir / "home").string();
  // ClientDir has no trailing slash while the Matrix, Master and PSF folders end in one, and the
  // exact strings are compared.
  EXPECT_EQ(s.ClientDir, home + "/TSY");
  EXPECT_EQ(s.MatrixDir, home + "/Matrix/");
  EXPECT_EQ(s.MasterDir, home + "/Master/");
  EXPECT_EQ(s.PSFDir, (dir / "data").string() + "/PSF/");
  EXPECT_EQ(SettingsFilePath(FoldersIn(dir)), dir / "home" / "Tessaly.ini");
}

TEST(Settings, ReadingKeepsDefaultsForEmptyLinesAndAddsTheMatrixDelimiter) {
  TempDir dir;
  std::filesystem::create_directories(dir / "home");
  const auto file = dir / "home" / "tessaly.INI";  // found whatever the case of its name
  struct Case {
    const char* name;
    std::string text;
    std::string matrix, psf, word;
    std::vector<std::string> recent;
  } cases[] = {
      {"first nine empty",
       "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nsoffice\r\n2\r\n/a.tsy\r\n/b.tsy\r\n",
       "",
       "",
       "soffice",
       {"/a.tsy", "/b.tsy"}},
      {"folders without delimiters",
       "\r\n/m\r\n\r\n\r\n\r\n\r\n\r\n/screens\r\n\r\n\r\n0\r\n",
       "/m/",
       "/screens",
       "",
       {}},
      {"count beyond the lines",
       "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nw\r\n5\r\n/only.tsy\r\n",
       "",
       "",
       "w",
       {"/only.tsy"}},
      {"no list at all", "/c\r\n", "", "", "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(file, c.text);
    // Asserted on each pass because the lookup must return the lowercase-named file written above.
    ASSERT_EQ(SettingsFilePath(FoldersIn(dir)), file);
    Settings s = DefaultSettings(FoldersIn(dir));
    const Settings defaults = s;
    ErrorRecorder rec;
    EXPECT_TRUE(ReadINI(s, file));
    EXPECT_TRUE(rec.empty());
    // An empty expectation means the default is kept for a blank line. "/m" gains a trailing slash
    // and becomes "/m/", while PSFDir "/screens" is kept as written.
    EXPECT_EQ(s.MatrixDir, c.matrix.empty() ? defaults.MatrixDir : c.matrix);
    EXPECT_EQ(s.PSFDir, c.psf.empty() ? defaults.PSFDir : c.psf);
    // No case fills the line ECFDir would read, so it must stay at its default.
    EXPECT_EQ(s.ECFDir, defaults.ECFDir);
    EXPECT_EQ(s.WordExe, c.word);
    EXPECT_EQ(s.RecentFiles, c.recent);
  }
}

TEST(Settings, AnUnreadableFileIsReportedDeletedAndWhatWasReadStays) {
  TempDir dir;
  const auto file = dir / "Tessaly.ini";
  WriteBytes(file, "/clients\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nw\r\nmany\r\n");
  Settings s = DefaultSettings(FoldersIn(dir));
  ErrorRecorder rec;
  EXPECT_FALSE(ReadINI(s, file));
  EXPECT_EQ(rec.codes(), std::vector<int>{1301});
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(s.ClientDir, "/clients");
}

TEST(Settings, WritingCreatesTheFolderAndReadsBackTheSame) {
  TempDir dir;
  Settings s = DefaultSettings(FoldersIn(dir));
  s.WordExe = "soffice";
  // A non-ASCII name checks that the recent list survives the write and read round trip.
  s.RecentFiles = {"/cases/Smith.tsy", "/cases/José.tsy"};
  const auto file = dir / "new" / "folder" / "Tessaly.ini";
  ASSERT_TRUE(WriteINI(s, file));
  const std::string bytes = ReadBytes(file);
  // The file starts with ClientDir and CRLF, and the recent list is written as its count on its
  // own line followed by the paths.
  EXPECT_EQ(bytes.substr(0, s.ClientDir.size() + 2), s.ClientDir + "\r\n");
  EXPECT_NE(bytes.find("\r\n2\r\n/cases/Smith.tsy\r\n"), std::string::npos);
  Settings back = DefaultSettings(FoldersIn(dir));
  // Changed before reading, so the check below proves that the value came from the file and not
  // from the defaults.
  back.ClientDir = "changed";
  ASSERT_TRUE(ReadINI(back, file));
  EXPECT_EQ(back.ClientDir, s.ClientDir);
  EXPECT_EQ(back.RecentFiles, s.RecentFiles);

  ErrorRecorder rec;  // a folder where the file should be: nothing can be written
  std::filesystem::create_directories(dir / "blocked" / "Tessaly.ini");
  EXPECT_FALSE(WriteINI(s, dir / "blocked" / "Tessaly.ini"));
  // A failed write returns false and reports exactly one code.
  EXPECT_EQ(rec.codes(), std::vector<int>{1302});
}

// The seeded Exemptions file in the data folder must be copied to home on the first call. The
// second call must leave both user-edited files untouched.
TEST(Settings, FirstStartCreatesAndSeedsTheDataFoldersWithoutTouchingExistingFiles) {
  TempDir dir;
  const AppFolders folders = FoldersIn(dir);
  std::filesystem::create_directories(folders.data / "Exemptions");
  WriteBytes(folders.data / "Exemptions" / "tx.txt", "Homestead\tstatute\t0\r\n");
  const Settings s = DefaultSettings(folders);
  // An empty result is taken as success on both calls.
  EXPECT_TRUE(PrepareDataFolders(s, folders).empty());
  for (const char* sub : {"TSY", "Matrix", "ECF", "Exemptions", "Master", "PDF"})
    EXPECT_TRUE(std::filesystem::is_directory(folders.home / sub)) << sub;
  TAnswer read;
  // default.tsy is created in a form that ReadClientFile accepts.
  EXPECT_TRUE(ReadClientFile(read, folders.home / "TSY" / "default.tsy"));
  EXPECT_EQ(ReadBytes(folders.home / "Master" / "MastCred.txt"), "");
  EXPECT_EQ(ReadBytes(folders.home / "Exemptions" / "tx.txt"), "Homestead\tstatute\t0\r\n");

  WriteBytes(folders.home / "Exemptions" / "tx.txt", "edited by the user");
  WriteBytes(folders.home / "Master" / "MastCred.txt", "creditors");
  EXPECT_TRUE(PrepareDataFolders(s, folders).empty());
  EXPECT_EQ(ReadBytes(folders.home / "Exemptions" / "tx.txt"), "edited by the user");
  EXPECT_EQ(ReadBytes(folders.home / "Master" / "MastCred.txt"), "creditors");
}

}  // namespace
}  // namespace tessaly
