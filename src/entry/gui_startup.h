// What the desktop program sets up before its window opens, and its screenshot mode:
//   tessaly --screenshot FILE.png [--page TAG] [--case FILE.tsy] [--size WxH]
// starts the window offscreen (with a temporary home folder unless TESSALY_HOME is set),
// shows the page, writes a PNG of the whole window and ends.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

#include "services/app_folders.h"

namespace tessaly {

// The program's style sheet, the error dialog behind ShowError, the busy cursor.
void InstallGuiServices(const AppFolders& folders);

struct ScreenshotRequest {
  QString file;                                   // the PNG to write
  std::optional<int> pageTag;                     // type * 100 + continuation index
  std::optional<std::filesystem::path> caseFile;  // a client file to open first
  QSize size{1400, 900};                          // the screen the window lays itself out for
};

// The client file named on the command line ("tessaly FILE.tsy", as the desktop starts the
// program for a double-clicked file): the first argument that is not an option (argv[0]
// excluded); nothing when there is none.
std::optional<std::filesystem::path> CaseFileArgument(const QStringList& args);

// Whether the arguments ask for a screenshot (before the application object exists).
bool WantsScreenshot(int argc, char** argv);
// The request in the arguments (argv[0] excluded); nothing, with `error` set, when they are
// not understood.
std::optional<ScreenshotRequest> ParseScreenshotArgs(const QStringList& args, QString& error);
// Shows the window as asked and writes the PNG; returns the program's exit status.
int TakeScreenshot(const ScreenshotRequest& request);

}  // namespace tessaly
