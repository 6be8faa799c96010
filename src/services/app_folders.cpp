/*
 * Chooses the user folder and the data folder, each from an explicit argument first, then an
 * environment variable, then a fallback. The data fallbacks are tried in order: share/tessaly two
 * levels above the running program's file, then the build-tree folder, then the install prefix.
 * The first two are used only when they are existing folders.
 */
#include "services/app_folders.h"

#include <cstdlib>

#ifndef TESSALY_BUILD_DATA_DIR
#define TESSALY_BUILD_DATA_DIR ""
#endif
#ifndef TESSALY_INSTALL_DATA_DIR
#define TESSALY_INSTALL_DATA_DIR "/usr/local/share/tessaly"
#endif

namespace tessaly {

namespace {
std::optional<std::filesystem::path> FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset, so resolution falls through to the next choice.
  if (value && *value) return std::filesystem::path(value);
  return std::nullopt;
}

bool IsFolder(const std::filesystem::path& path) {
  std::error_code ec;
  // The error_code overload turns a missing or unreadable path into false instead of an exception.
  return !path.empty() && std::filesystem::is_directory(path, ec);
}
}  // namespace

std::filesystem::path DataFolderBeside(const std::filesystem::path& executable) {
  if (executable.empty()) return {};
  // e.g. /opt/x/bin/tessaly gives /opt/x/share/tessaly.
  return executable.parent_path().parent_path() / "share" / "tessaly";
}

std::filesystem::path RunningExecutable() {
  std::error_code ec;
  auto file = std::filesystem::read_symlink("/proc/self/exe", ec);
  // On failure this gives an empty path, which DataFolderBeside keeps empty and IsFolder rejects.
  return ec ? std::filesystem::path() : file;
}

AppFolders ResolveAppFolders(const std::optional<std::filesystem::path>& home,
                             const std::optional<std::filesystem::path>& data) {
  AppFolders f;
  if (home) {
    f.home = *home;
  } else if (auto env = FromEnvironment("TESSALY_HOME")) {
    f.home = *env;
  } else {
    const auto user = FromEnvironment("HOME").value_or(std::filesystem::current_path());
    f.home = user / "Orvane" / "Tessaly";
  }

  if (data) {
    f.data = *data;
  } else if (auto env = FromEnvironment("TESSALY_DATA")) {
    f.data = *env;
  } else if (const auto beside = DataFolderBeside(RunningExecutable()); IsFolder(beside)) {
    // Before the build tree: an installed program must not read the data of the build it
    // was installed from, which may be older or newer than what was installed with it.
    f.data = beside;
  } else if (const std::filesystem::path build(TESSALY_BUILD_DATA_DIR); IsFolder(build)) {
    f.data = build;
  } else {
    f.data = TESSALY_INSTALL_DATA_DIR;
  }
  return f;
}

}  // namespace tessaly
