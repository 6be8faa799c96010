// A main window for the GUI tests: a fresh home folder, the build's installation folder, the
// layout of a 1400 x 900 screen and no fade-in.
#pragma once

#include <QApplication>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "entry/main_window.h"
#include "entry/override_style.h"
#include "entry/user_prompts.h"
#include "support/test_support.h"

namespace tessaly::testing {

class WindowHome {
 public:
  WindowHome() {
    setenv("TESSALY_HOME", home.path().c_str(), 1);
    setenv("TESSALY_DATA", TESSALY_DATA_DIR, 1);
    InstallPageStyleSheet();
    UserPrompts::Instance().ClearQueues();
  }
  ~WindowHome() {
    UserPrompts::Instance().ClearQueues();
    unsetenv("TESSALY_HOME");
  }

  static MainWindowOptions Options(QSize screen = QSize(1400, 900)) {
    MainWindowOptions options;
    options.screenSize = screen;
    options.fadeIn = false;
    return options;
  }
  static std::filesystem::path Data() { return TESSALY_DATA_DIR; }
  std::filesystem::path Home() const { return home.path(); }

  TempDir home;
};

// Every tree item below `item`, depth first.
inline void ForEachTreeItem(QTreeWidgetItem* item, const std::function<void(QTreeWidgetItem*)>& f) {
  f(item);
  for (int i = 0; i < item->childCount(); ++i) ForEachTreeItem(item->child(i), f);
}

inline int TreeTag(QTreeWidgetItem* item) {
  return item->data(0, kTreeTagRole).toInt();
}
inline FormAction TreeAction(QTreeWidgetItem* item) {
  return static_cast<FormAction>(item->data(0, kTreeActionRole).toInt());
}

}  // namespace tessaly::testing
