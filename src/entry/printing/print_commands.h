// Printing from the main window: the print selection, writing the document into the PDF
// folder and handing it to LibreOffice Writer or the desktop's default application, the
// settings that steer that hand-off, and the label size of the pages on screen.
#pragma once

#include <optional>

namespace tessaly {

class TfrmMain;

class PrintCommands {
 public:
  explicit PrintCommands(TfrmMain& window);  // defines the commands

  void Print();
  void ToggleLibreOffice();         // Open With LibreOffice Writer
  void ToggleDefaultApplication();  // Open With Default Application
  void FindLibreOffice();
  void ShrinkFontAmount();
  // The texts, check marks and tips of the print and hand-off items.
  void RefreshItems();

 private:
  bool SofficeAvailable();
  TfrmMain& w_;
  // Whether HandOffSoffice() finds the program, kept from one menu refresh to the next (the
  // search walks PATH); empty until searched again. Choosing the program or printing
  // empties it.
  std::optional<bool> sofficeAvailable_;
};

}  // namespace tessaly
