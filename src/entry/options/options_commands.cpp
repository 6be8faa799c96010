/*
 * Adds the Options and Window commands to the window's registry: one folder item for each
 * FolderSettingInfos entry, tagged with its index, plus Minimize and Zoom. ChooseFolder uses the
 * tag as an index into settings.Folders() and stores the picked directory with native separators.
 * When the means-test or PSF folder changes, it also updates the means-test code or the tree. Zoom
 * applies the dialog's factor, then sizes and centres the window around the zoomed page.
 */
#include "entry/options/options_commands.h"

#include <QAction>
#include <QDir>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <algorithm>
#include <cmath>

#include "calc/means_test_folders.h"
#include "entry/main_window.h"
#include "entry/options/zoom_dialog.h"
#include "entry/user_prompts.h"

namespace tessaly {

OptionsCommands::OptionsCommands(TfrmMain& window) : w_(window) {
  CommandRegistry& r = w_.commands;
  const auto& infos = FolderSettingInfos();
  // Each tag is an index into both FolderSettingInfos and settings.Folders(); ChooseFolder reads
  // both with it.
  for (int tag = 0; tag < static_cast<int>(infos.size()); ++tag) {
    QAction* item = r.Add({QStringLiteral("mnuFolder%1").arg(tag),
                           infos[tag].menuText,
                           {},
                           QString::fromUtf8(infos[tag].pickerTitle)},
                          [this, tag] { ChooseFolder(tag); });
    item->setProperty("Tag", tag);
    folderItems_.push_back(item);
  }
  r.Add({"mnuMinimize", "&Minimize", QKeySequence(Qt::CTRL | Qt::Key_M), "Minimize the window"},
        [this] { w_.setWindowState(w_.windowState() | Qt::WindowMinimized); });
  r.Add({"mnuZoom", "&Zoom...", {}, "Show the pages larger or smaller"}, [this] { Zoom(); });
}

// The chosen folder is used at once and saved when the program closes.
void OptionsCommands::ChooseFolder(int tag) {
  const auto& infos = FolderSettingInfos();
  // Tags outside the info list are ignored.
  if (tag < 0 || tag >= static_cast<int>(infos.size())) return;
  std::string& folder = *w_.settings.Folders()[tag];
  const QString chosen = UserPrompts::Instance().ExistingDirectory(
      &w_, QString::fromUtf8(infos[tag].pickerTitle), QString::fromStdString(folder));
  // An empty result means the picker was cancelled, and the folder stays as it was.
  if (chosen.isEmpty()) return;
  folder = QDir::toNativeSeparators(chosen).toStdString();
  // Comparing addresses picks out which setting the tag named, whatever text the folder holds.
  if (&folder == &w_.settings.MeansTestDir) SetMeansTestFolder(folder);
  if (&folder == &w_.settings.PSFDir) w_.RefreshTreeAvailability();
}

void OptionsCommands::Zoom() {
  TfrmWindowScale dialog(w_.ZoomFactor, &w_);
  if (dialog.exec() != QDialog::Accepted) return;
  w_.ZoomFactor = dialog.Value();
  w_.ApplyZoom();
  // The window takes the zoomed page's width beside the tree, centred on its screen; never wider
  // than the screen.
  const int treeWidth = w_.splitter->sizes().value(0);
  // Tree 200, PanelWidth 800 and zoom 1.25 give 200 + 1000 = 1200, then 24, the scroll bar's width
  // and 36 are added.
  const int width = static_cast<int>(std::trunc(treeWidth + w_.PanelWidth * w_.ZoomFactor)) + 24 +
                    w_.VertScrollBox1->verticalScrollBar()->sizeHint().width() + 36;
  int fitted = width;
  // The width is capped at the screen's available width; with no screen, the computed width is
  // used.
  if (QScreen* s = w_.screen()) fitted = std::min(width, s->availableGeometry().width());
  w_.resize(fitted, w_.height());
  if (QScreen* s = w_.screen()) {
    const QRect area = s->availableGeometry();
    w_.move(area.center() - w_.rect().center());
  }
}

}  // namespace tessaly
