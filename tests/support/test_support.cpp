/*
 * Backs the shared test helpers: TempDir makes a unique folder with mkdtemp and deletes it
 * recursively when destroyed, and RunCommand runs a shell line whose stdout and stderr go into
 * files in its own TempDir, read back before that folder is removed.
 */
#include "support/test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tessaly::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tessaly-test-XXXXXX").string();
  // mkdtemp rewrites the X's in place, so the pattern must sit in a writable buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

CommandResult RunCommand(const std::string& commandLine) {
  TempDir dir;
  const auto outFile = dir / "out";
  const auto errFile = dir / "err";
  const std::string full =
      commandLine + " >'" + outFile.string() + "' 2>'" + errFile.string() + "' </dev/null";
  const int raw = std::system(full.c_str());
  CommandResult r;
  // The status is -1 when system itself fails or the command ends by a signal.
  r.status = (raw != -1 && WIFEXITED(raw)) ? WEXITSTATUS(raw) : -1;
  r.out = ReadBytes(outFile);
  r.err = ReadBytes(errFile);
  return r;
}

}  // namespace tessaly::testing
