// Options > Default File Locations: one folder picker for each of the nine folders of the
// settings file. The chosen folder is used at once and saved when the program closes.
#include <QDir>

#include "calc/means_test_folders.h"
#include "entry/main_window.h"
#include "entry/user_prompts.h"

namespace tessaly {

void TfrmMain::DefaultFileLocation(int tag) {
  const auto& infos = FolderSettingInfos();
  if (tag < 0 || tag >= static_cast<int>(infos.size())) return;
  std::string& folder = *settings.Folders()[tag];
  const QString chosen = UserPrompts::Instance().ExistingDirectory(
      this, QString::fromUtf8(infos[tag].pickerTitle), QString::fromStdString(folder));
  if (chosen.isEmpty()) return;
  folder = QDir::toNativeSeparators(chosen).toStdString();
  if (&folder == &settings.MeansTestDir) SetMeansTestFolder(folder);
  if (&folder == &settings.PSFDir) RefreshTreeAvailability();
}

}  // namespace tessaly
