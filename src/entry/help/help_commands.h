// The Help menu: the table of contents (F1), the tutorial, the manual and the About box. Help
// pages open in the desktop's browser; when nothing can show them the user is told why.
#pragma once

#include <QString>

class QWidget;

namespace tessaly {

class TfrmMain;

// Opens a help page address (a web address or a file:// page); when no program can show it,
// says so over `parent` with the address, so the user can open it another way.
void OpenHelpPage(QWidget* parent, const QString& address);

class HelpCommands {
 public:
  explicit HelpCommands(TfrmMain& window);  // defines the commands

  void TableOfContents();
  void Tutorial();
  void Manual();
  void About();

 private:
  TfrmMain& w_;
};

}  // namespace tessaly
