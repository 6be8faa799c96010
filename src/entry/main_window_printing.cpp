// Printing from the main window: the print selection and the hand-off to the word processor.
#include "entry/main_window.h"

namespace tessaly {

void TfrmMain::SendToWordProcessor() {
  NotAvailable("Printing");
}
void TfrmMain::ForceWordClick() {
  NotAvailable("Force Word");
}
void TfrmMain::ForceWordPadClick() {
  NotAvailable("Force WordPad");
}
void TfrmMain::FindWordClick() {
  NotAvailable("Find Word");
}
void TfrmMain::ShrinkFontAmountOnClick() {
  NotAvailable("Shrink Font Amount");
}

}  // namespace tessaly
