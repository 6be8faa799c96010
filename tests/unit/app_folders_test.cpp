// The installation's data folder: which folder a program finds, run from the build tree or
// installed under a prefix.
#include "services/app_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace tessaly {
namespace {

using testing::RunCommand;
using testing::TempDir;

TEST(AppFolders, DataFolderBesideAnInstalledProgram) {
  struct Case {
    std::filesystem::path executable;
    std::filesystem::path data;
  };
  const Case cases[] = {
      {"/usr/bin/tessaly", "/usr/share/tessaly"},
      {"/opt/tessaly/bin/tessaly-cli", "/opt/tessaly/share/tessaly"},
      {"/tmp/x/bin/tessaly", "/tmp/x/share/tessaly"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DataFolderBeside(c.executable), c.data) << c.executable;
}

TEST(AppFolders, RunningExecutableIsThisTestProgram) {
  const auto self = RunningExecutable();
  ASSERT_FALSE(self.empty());
  EXPECT_TRUE(std::filesystem::is_regular_file(self)) << self;
  EXPECT_EQ(self.filename(), "unit_tests");
}

// A copy of tessaly-cli "installed" into PREFIX/bin of a temporary folder; its check-forms
// names the screen folder it looked in when that folder is missing.
TEST(AppFolders, AnInstalledProgramReadsTheDataInstalledBesideIt) {
  TempDir dir;
  const auto prefix = dir / "prefix";
  std::filesystem::create_directories(prefix / "bin");
  const auto cli = prefix / "bin" / "tessaly-cli";
  std::filesystem::copy_file(TESSALY_CLI, cli);
  const auto other = dir / "other";
  std::filesystem::create_directories(other);

  struct Case {
    const char* name;
    bool installedData;  // PREFIX/share/tessaly exists
    std::string env;     // set before the program
    std::string options;
    std::filesystem::path expected;  // the data folder whose PSF is missing; empty: the build's
  };
  const Case cases[] = {
      {"the installed folder beside the program", true, "", "", prefix / "share" / "tessaly"},
      {"$TESSALY_DATA wins", true, "TESSALY_DATA='" + other.string() + "' ", "", other},
      {"--data wins", true, "", "--data '" + other.string() + "' ", other},
      {"without an installed folder, the build tree's", false, "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(prefix / "share");
    if (c.installedData) std::filesystem::create_directories(prefix / "share" / "tessaly");
    const auto r = RunCommand("env -u TESSALY_DATA " + c.env + "'" + cli.string() + "' --home '" +
                              (dir / "home").string() + "' " + c.options + "check-forms");
    if (c.expected.empty()) {
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.out.find("checked 0 "), std::string::npos) << r.out;
    } else {
      EXPECT_EQ(r.status, 1);
      EXPECT_NE(r.err.find((c.expected / "PSF").string() + ": the screen folder does not exist"),
                std::string::npos)
          << r.err;
    }
  }
}

}  // namespace
}  // namespace tessaly
