// The desktop program: the main window (with the client file named on the command line), or
// a screenshot of it (--screenshot FILE.png).
#include <QApplication>
#include <QIcon>
#include <cstdlib>
#include <iostream>

#include "entry/gui_startup.h"
#include "entry/main_window.h"

int main(int argc, char** argv) {
  const bool screenshot = tessaly::WantsScreenshot(argc, argv);
  if (screenshot) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tessaly");
  QApplication::setOrganizationName("Orvane");
  // The window belongs to the menu entry tessaly.desktop (its icon in the task bar).
  QGuiApplication::setDesktopFileName("tessaly");
  QApplication::setWindowIcon(QIcon::fromTheme("tessaly"));

  if (screenshot) {
    QString error;
    const auto request = tessaly::ParseScreenshotArgs(app.arguments().mid(1), error);
    if (!request) {
      std::cerr << "tessaly: " << error.toStdString() << "\n"
                << "usage: tessaly --screenshot FILE.png [--page TAG] [--case FILE.tsy] "
                   "[--size WxH]\n";
      return 2;
    }
    return tessaly::TakeScreenshot(*request);
  }

  tessaly::InstallGuiServices(tessaly::ResolveAppFolders());
  tessaly::TfrmMain window;
  window.show();
  // A client file given on the command line (a double-click on a .tsy file) opens at once.
  if (const auto file = tessaly::CaseFileArgument(app.arguments().mid(1)))
    window.OpenCaseFile(*file);
  return app.exec();
}
