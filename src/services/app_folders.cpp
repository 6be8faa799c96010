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
  if (value && *value) return std::filesystem::path(value);
  return std::nullopt;
}
}  // namespace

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
  } else {
    const std::filesystem::path build(TESSALY_BUILD_DATA_DIR);
    std::error_code ec;
    f.data = (!build.empty() && std::filesystem::is_directory(build, ec))
                 ? build
                 : std::filesystem::path(TESSALY_INSTALL_DATA_DIR);
  }
  return f;
}

}  // namespace tessaly
