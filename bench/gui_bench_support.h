// Shared by the GUI benchmarks: one offscreen QApplication, and a value of each control's kind.
#pragma once

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <string>

#include "entry/override_style.h"
#include "screens/screen_model.h"

namespace tessaly::bench {

// Creates the application (offscreen, with the page style sheet) on first use.
inline void EnsureApplication() {
  static std::unique_ptr<QApplication> app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "tessaly_bench";
    static char* argv[] = {name, nullptr};
    auto created = std::make_unique<QApplication>(argc, argv);
    InstallPageStyleSheet();
    return created;
  }();
}

// A stored value of the control's kind: "X" for boxes, two lines for memos, an amount for
// numeric edits, a text otherwise.
inline std::string SampleValue(const ScreenControl& c) {
  switch (c.kind) {
    case ControlKind::kCheck:
    case ControlKind::kEstimate:
    case ControlKind::kRadio:
      return "X";
    case ControlKind::kMemo:
      return "first line | second line";
    case ControlKind::kEdit:
      return c.editKind != kEditText ? "1234.5" : "Some text";
    default:
      return "Some text";
  }
}

}  // namespace tessaly::bench
