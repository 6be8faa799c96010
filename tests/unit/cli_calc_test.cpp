// tessaly-cli calc: one full run over a client file, reported errors and all.
#include <gtest/gtest.h>

#include <string>

#include "case/answer_store.h"
#include "case/client_file.h"
#include "support/cli.h"
#include "support/test_support.h"

namespace tessaly {
namespace {

using testing::Cli;
using testing::RunCommand;
using testing::TempDir;

TEST(CliCalc, CalculatesInPlaceOrIntoOutAndReportsBadAmountsWithoutStopping) {
  TempDir dir;
  TAnswer store;
  store.Set(0, 0, 8, "Ann");
  store.Set(16, 0, 32, "abc");  // not a number: counts as 0
  store.Set(16, 0, 56, "100");
  store.Set(17, 0, 24, "25.5");
  const auto in = dir / "in.tsy";
  ASSERT_TRUE(WriteClientFile(store, in));

  const auto out = dir / "out.tsy";
  // With -o the result goes to OUT and the input file is left as it was.
  auto r = RunCommand(Cli(dir, "calc '" + in.string() + "' -o '" + out.string() + "'"));
  EXPECT_EQ(r.status, 0) << r.err;
  // The bad amount is reported on stderr, yet the run still exits with status 0.
  EXPECT_NE(r.err.find("error 2120: 2120-Str2Float_2. An error occurred while Tessaly was "
                       "attempting to convert this text to a real number: abc\n"),
            std::string::npos)
      << r.err;
  TAnswer result;
  ASSERT_TRUE(ReadClientFile(result, out));
  EXPECT_EQ(result.Get(17, 0, 28), "125.50");  // p16[32] + p16[56] + p17[24]
  EXPECT_EQ(result.Get(17, 0, 0), "Ann");
  TAnswer unchanged;
  ASSERT_TRUE(ReadClientFile(unchanged, in));
  // The input file was not rewritten, so its total is still empty.
  EXPECT_EQ(unchanged.Get(17, 0, 28), "");

  r = RunCommand(Cli(dir, "calc '" + in.string() + "'"));  // no -o: IN is rewritten
  EXPECT_EQ(r.status, 0);
  TAnswer inPlace;
  ASSERT_TRUE(ReadClientFile(inPlace, in));
  EXPECT_EQ(inPlace.Get(17, 0, 28), "125.50");

  // An absent input file makes the command exit with status 1 and report error 1114.
  r = RunCommand(Cli(dir, "calc '" + (dir / "absent.tsy").string() + "'"));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("error 1114:"), std::string::npos);
}

}  // namespace
}  // namespace tessaly
