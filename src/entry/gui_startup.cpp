/*
 * Startup helpers that sit outside the main window: installing the GUI services, finding a case
 * file on the command line, and a headless screenshot mode. WantsScreenshot only scans the raw
 * argv for the flag. ParseScreenshotArgs then reads option and value pairs into a
 * ScreenshotRequest. TakeScreenshot builds a main window from that request, optionally opens a
 * case and a page, lets events run, saves a PNG of the window and returns a process exit code.
 */
#include "entry/gui_startup.h"

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "entry/help/error_dialog.h"
#include "entry/main_window.h"
#include "entry/override_style.h"
#include "platform/desktop.h"

namespace tessaly {

namespace {

// toInt returns 0 on failure, so the ok flag is what tells "0" apart from text that is not a
// number.
bool ParseInt(const QString& text, int& value) {
  bool ok = false;
  value = text.toInt(&ok);
  return ok;
}

}  // namespace

void InstallGuiServices(const AppFolders& folders) {
  InstallPageStyleSheet();
  InstallDialogErrorReporter(folders.data);
  platform::InstallBusyCursor();
}

// The first argument that is not empty and does not start with '-' wins, and any later ones are
// ignored.
std::optional<std::filesystem::path> CaseFileArgument(const QStringList& args) {
  for (const QString& arg : args) {
    if (arg.isEmpty() || arg.startsWith('-')) continue;
    // The desktop may hand over a file:// address instead of a path.
    if (arg.startsWith(QLatin1String("file://")))
      return std::filesystem::path(QUrl(arg).toLocalFile().toStdString());
    return std::filesystem::path(arg.toStdString());
  }
  return std::nullopt;
}

// argv[0] is skipped, and only an exact match counts, so "--screenshot=x" does not.
bool WantsScreenshot(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--screenshot") == 0) return true;
  }
  return false;
}

// args must hold only the options. The loop starts at index 0, so a program name in front would be
// reported as an unknown option. When an option repeats, its last value wins.
std::optional<ScreenshotRequest> ParseScreenshotArgs(const QStringList& args, QString& error) {
  ScreenshotRequest request;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& option = args[i];
    // A last option without a value fails, even "--screenshot".
    if (i + 1 >= args.size()) {
      error = option + " needs a value";
      return std::nullopt;
    }
    const QString value = args[++i];
    if (option == "--screenshot") {
      request.file = value;
    } else if (option == "--page") {
      int tag = 0;
      // A tag of 301 means type 3, continuation 1. Negative tags are refused.
      if (!ParseInt(value, tag) || tag < 0) {
        error = "--page takes a page tag (type * 100 + continuation), not " + value;
        return std::nullopt;
      }
      request.pageTag = tag;
    } else if (option == "--case") {
      request.caseFile = std::filesystem::path(value.toStdString());
    } else if (option == "--size") {
      const QStringList parts = value.toLower().split('x');
      int w = 0, h = 0;
      // The value is lowercased first, so "1400X900" is accepted. Either side below 200, as in
      // "150x900", is refused.
      if (parts.size() != 2 || !ParseInt(parts[0], w) || !ParseInt(parts[1], h) || w < 200 ||
          h < 200) {
        error = "--size takes WIDTHxHEIGHT, for example 1400x900, not " + value;
        return std::nullopt;
      }
      request.size = QSize(w, h);
    } else {
      error = "unknown option " + option;
      return std::nullopt;
    }
  }
  if (request.file.isEmpty()) {
    error = "--screenshot needs the name of the PNG file";
    return std::nullopt;
  }
  return request;
}

int TakeScreenshot(const ScreenshotRequest& request) {
  // Errors go to stderr: nobody is there to answer a dialog.
  SetErrorReporter({});
  InstallPageStyleSheet();
  // The temporary folder is always created and is removed when the function returns. It is handed
  // to ResolveAppFolders only when TESSALY_HOME is unset; otherwise nullopt goes in and the
  // resolver decides.
  QTemporaryDir home;
  std::optional<std::filesystem::path> homeFolder;
  if (!std::getenv("TESSALY_HOME")) homeFolder = std::filesystem::path(home.path().toStdString());

  MainWindowOptions options;
  options.screenSize = request.size;
  options.fadeIn = false;
  options.folders = ResolveAppFolders(homeFolder);
  TfrmMain window(options);
  window.show();
  if (request.caseFile) window.OpenCaseFile(*request.caseFile);
  if (request.pageTag) window.DisplayPage(*request.pageTag);
  window.resize(request.size);
  // Three fixed rounds of event processing let the resize and painting take effect before the
  // grab. Nothing waits beyond that.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  const QPixmap shot = window.grab();
  // The return value is meant as an exit code: 1 when the PNG cannot be written, 0 otherwise.
  if (!shot.save(request.file, "PNG")) {
    std::cerr << "tessaly: cannot write " << request.file.toStdString() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace tessaly
