// Field editing on the shown page: leaving and entering fields, digit boxes, overrides, Insert
// Today.
#include "entry/main_window.h"

namespace tessaly {

void TfrmMain::CalcOnExit(QWidget*) {}
void TfrmMain::ScrollOnEnter(QWidget*) {}
void TfrmMain::EditKeyUp(QWidget*, QKeyEvent*) {}
void TfrmMain::SetOverride(QWidget*) {}
void TfrmMain::OverrideClick(QWidget*) {
  NotAvailable("Override");
}
void TfrmMain::CancelOverrideClick(QWidget*) {
  NotAvailable("Cancel Override");
}
void TfrmMain::Inserttoday() {
  NotAvailable("Insert Today");
}

}  // namespace tessaly
