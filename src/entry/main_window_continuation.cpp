// Continuation pages from the main window: Add, View and Delete.
#include "entry/main_window.h"

namespace tessaly {

void TfrmMain::NewForm(int) {
  NotAvailable("Adding a continuation page");
}
void TfrmMain::ContinuationDlg(int) {
  NotAvailable("Choosing a continuation page");
}
void TfrmMain::DeleteForm(int) {
  NotAvailable("Deleting a continuation page");
}

}  // namespace tessaly
