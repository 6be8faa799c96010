/*
 * Keeps the means-test and codes folder settings in process-wide optionals guarded by one mutex. A
 * setting is filled with its default under the installation's data folder on first read, and that
 * default is kept from then on. The setters replace it at any time, and the next read returns the
 * new path.
 */
#include "calc/means_test_folders.h"

#include <mutex>
#include <optional>

#include "services/app_folders.h"

namespace tessaly {

namespace {

std::mutex& FolderMutex() {
  static std::mutex m;
  return m;
}

std::optional<std::filesystem::path>& MeansTestSetting() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

std::optional<std::filesystem::path>& CodesSetting() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

std::filesystem::path FolderOrDefault(std::optional<std::filesystem::path>& setting,
                                      const char* name) {
  std::lock_guard lock(FolderMutex());
  // The default is resolved only once; later reads return the stored path even if the data folder
  // would resolve differently.
  if (!setting) setting = ResolveAppFolders().data / name;
  return *setting;
}

void SetFolder(std::optional<std::filesystem::path>& setting, std::filesystem::path folder) {
  std::lock_guard lock(FolderMutex());
  setting = std::move(folder);
}

}  // namespace

void SetMeansTestFolder(std::filesystem::path folder) {
  SetFolder(MeansTestSetting(), std::move(folder));
}

std::filesystem::path MeansTestFolder() {
  return FolderOrDefault(MeansTestSetting(), "MeansTest");
}

void SetCodesFolder(std::filesystem::path folder) {
  SetFolder(CodesSetting(), std::move(folder));
}

std::filesystem::path CodesFolder() {
  return FolderOrDefault(CodesSetting(), "Codes");
}

}  // namespace tessaly
