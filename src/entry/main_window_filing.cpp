// The electronic-filing commands of the main window: the creditor matrix, the case-upload file and
// the district multiplier.
#include "entry/main_window.h"

namespace tessaly {

void TfrmMain::CreditorMatrixClick() {
  NotAvailable("The creditor matrix");
}
void TfrmMain::CaseUploadClick() {
  NotAvailable("The case upload file");
}
void TfrmMain::SelectDistrictMultiplierClick() {
  NotAvailable("The district multiplier");
}

}  // namespace tessaly
