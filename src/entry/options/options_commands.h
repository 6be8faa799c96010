// Options and Window commands: the default file locations (one folder picker for each of the
// nine folders of the settings file), Minimize and the page zoom.
#pragma once

#include <QList>

class QAction;

namespace tessaly {

class TfrmMain;

class OptionsCommands {
 public:
  explicit OptionsCommands(TfrmMain& window);  // defines the commands

  // The items of Options > Default File Locations, mnuFolder0..8.
  QList<QAction*> FolderItems() const { return folderItems_; }

  void ChooseFolder(int tag);
  void Zoom();

 private:
  TfrmMain& w_;
  QList<QAction*> folderItems_;
};

}  // namespace tessaly
