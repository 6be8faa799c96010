// The command line of tessaly-cli for a test, with its own home folder (unit tests only: the
// build gives them the program's path as TESSALY_CLI).
#pragma once

#include <string>

#include "support/test_support.h"

namespace tessaly::testing {

inline std::string Cli(const TempDir& home, const std::string& args) {
  return std::string("'") + TESSALY_CLI + "' --home '" + home.path().string() + "' " + args;
}

}  // namespace tessaly::testing
