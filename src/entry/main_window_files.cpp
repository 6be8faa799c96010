// The file commands of the main window: New, Open, reopen, Save, Save As, Close.
#include "entry/main_window.h"

namespace tessaly {

void TfrmMain::NewClick() {
  NotAvailable("New");
}
void TfrmMain::OpenClick() {
  NotAvailable("Open");
}
void TfrmMain::SaveFile() {
  NotAvailable("Save");
}
void TfrmMain::SaveAsClick() {
  NotAvailable("Save As");
}
void TfrmMain::CloseClick() {
  NotAvailable("Close");
}
void TfrmMain::ReOpenClick(int) {
  NotAvailable("Reopen");
}

}  // namespace tessaly
