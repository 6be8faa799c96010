// tessaly-cli print: the exit status tells whether the document says what the answers say.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "case/answer_store.h"
#include "case/client_file.h"
#include "support/cli.h"
#include "support/test_support.h"

namespace tessaly {
namespace {

using testing::Cli;
using testing::RunCommand;
using testing::TempDir;

// Schedule D's first claim amount (page type 28, field 37) holds the answer; an amount that
// is not a number is reported with its page and field, the document is written all the
// same, and the run fails.
TEST(CliPrint, AnAmountThatIsNotANumberIsReportedAndFailsTheRun) {
  struct Case {
    std::string answer;
    int status;
    std::string error;  // a line stderr holds; empty: stderr is empty
  };
  const std::vector<Case> cases = {
      {"1,000.00", 0, ""},
      {"", 0, ""},
      {"abc", 1,
       "error 1120: 1120-An amount to print is not a number, so it printed as 0.00. Correct the "
       "amount on its page and print again: Form 106D, page type 28, continuation 0, field 37: "
       "\"abc\"\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    TAnswer store;
    store.Set(28, 0, 37, c.answer);
    const auto in = dir / "in.tsy";
    ASSERT_TRUE(WriteClientFile(store, in));
    const auto out = dir / "out.rtf";
    const auto r =
        RunCommand(Cli(dir, "print '" + in.string() + "' '" + out.string() + "' --forms 106D"));
    EXPECT_EQ(r.status, c.status) << c.answer << ": " << r.err;
    EXPECT_TRUE(std::filesystem::exists(out)) << c.answer;
    if (c.error.empty()) {
      EXPECT_EQ(r.err, "") << c.answer;
    } else {
      EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
      EXPECT_NE(r.err.find("was written with 1 fault reported above"), std::string::npos) << r.err;
    }
  }
}

}  // namespace
}  // namespace tessaly
