// tessaly-cli new / resave, run as a separate process the way batch users run it.
#include <gtest/gtest.h>

#include <string>

#include "case/answer_store.h"
#include "case/client_file.h"
#include "support/cli.h"
#include "support/test_support.h"

namespace tessaly {
namespace {

using testing::Cli;
using testing::ReadBytes;
using testing::RunCommand;
using testing::TempDir;
using testing::WriteBytes;

TEST(CliCase, NewWritesAnUntouchedCaseAndResaveKeepsItByteForByte) {
  TempDir dir;
  const auto made = dir / "new.tsy";
  auto r = RunCommand(Cli(dir, "new '" + made.string() + "'"));
  ASSERT_EQ(r.status, 0) << r.err;
  TAnswer fresh;
  // A new case is byte-for-byte the encoding of a default-constructed store.
  EXPECT_EQ(ReadBytes(made), EncodeClientFile(fresh));

  const auto copy = dir / "copy.tsy";
  r = RunCommand(Cli(dir, "resave '" + made.string() + "' '" + copy.string() + "'"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(copy), ReadBytes(made));
}

TEST(CliCase, RefusedFilesPrintTheirErrorLineAndFail) {
  TempDir dir;
  // A client file opens with the program name and then a version line. A foreign name gives error
  // 3301 quoting that name, and a newer version gives 3302.
  WriteBytes(dir / "foreign.tsy", "Some other program\r\n10\r\n");
  WriteBytes(dir / "newer.tsy", "Tessaly\r\n11.01\r\n");
  // A header with an accepted version but nothing after it is refused with 1114, the same error as
  // an absent file.
  WriteBytes(dir / "cut.tsy", "Tessaly\r\n10.01\r\n");
  struct Case {
    std::string args;
    std::string expected;
  } cases[] = {
      {"resave '" + (dir / "foreign.tsy").string() + "' out.tsy",
       "error 3301: 3301-An error occurred when Tessaly attempted to open the client file. The "
       "file was file type: Some other program\n"},
      {"resave '" + (dir / "newer.tsy").string() + "' out.tsy", "error 3302: 3302-"},
      {"resave '" + (dir / "cut.tsy").string() + "' out.tsy", "error 1114: 1114-"},
      {"resave '" + (dir / "absent.tsy").string() + "' out.tsy", "error 1114: 1114-"},
      {"new '" + (dir / "missing-folder" / "x.tsy").string() + "'", "error 1111: 1111-"},
      {"resave only-one-argument", "usage: tessaly-cli"},
      {"no-such-command", "unknown command"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const auto r = RunCommand(Cli(dir, c.args));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
  }
  // None of the refused resaves leaves an out.tsy in the temporary folder.
  EXPECT_FALSE(std::filesystem::exists(dir / "out.tsy"));
}

}  // namespace
}  // namespace tessaly
