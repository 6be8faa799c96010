// Handing a printed document to the program that shows, prints or converts it: LibreOffice
// Writer when it is installed, else the desktop's default application for the file type.
// The choice, the LibreOffice the user located and the font size of the last print run are
// held while the program runs (none of them is saved).
//
// Programs are started through a replaceable launcher, so that tests see what would be
// started without starting it; messages for the user go through a replaceable notifier.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "entry/notify.h"
#include "output/pdf_convert.h"

class QWidget;

namespace tessaly {

// Which program opens a printed RTF document.
enum class WordProcessorChoice {
  kAutomatic,           // LibreOffice Writer when found, else the default application
  kLibreOffice,         // always LibreOffice Writer ("Open With LibreOffice" ticked)
  kDefaultApplication,  // always the default application ("Open With Default Application")
};

// The hand-off settings of the running program.
struct PrintSettings {
  WordProcessorChoice choice = WordProcessorChoice::kAutomatic;
  // The soffice program the user located with "Find LibreOffice"; empty while none is held.
  std::filesystem::path foundSoffice;
  // The font size the last print run ended with; the next run starts from it.
  int32_t fontSize = 0;

  static PrintSettings& Instance();
};

// The soffice program to use: the one the user located, else FindSoffice().
std::optional<std::filesystem::path> HandOffSoffice();

// Whether an RTF document opens in LibreOffice Writer under the current settings (else in
// the desktop's default application).
bool OpensInLibreOffice();
// The same when HandOffSoffice() is already known to find a program or not.
bool OpensInLibreOffice(bool sofficeAvailable);

// One program start.
struct LaunchRequest {
  QString program;  // empty: the desktop's default application for `document`
  QStringList arguments;
  QString folder;           // the working folder
  QString document;         // the file being opened
  QStringList environment;  // "NAME=value" entries added to the program's environment
};

// Starts the program detached (nothing waits for it). False, with the reason in `error`,
// when it could not be started.
using Launcher = std::function<bool(const LaunchRequest& request, QString& error)>;

// Installs a launcher and returns the previous one; an empty launcher restores the real one.
Launcher SetLauncher(Launcher launcher);

class ScopedLauncher {
 public:
  explicit ScopedLauncher(Launcher launcher) : previous_(SetLauncher(std::move(launcher))) {}
  ~ScopedLauncher() { SetLauncher(std::move(previous_)); }
  ScopedLauncher(const ScopedLauncher&) = delete;
  ScopedLauncher& operator=(const ScopedLauncher&) = delete;

 private:
  Launcher previous_;
};

// The start that opens the RTF document under the current settings: soffice with the file
// when LibreOffice is chosen, else the default application.
LaunchRequest RtfLaunchRequest(const std::filesystem::path& rtf);

// Opens the RTF document (RtfLaunchRequest) or a PDF (default application) through the
// launcher. False with the reason in `error` when the program could not be started.
bool OpenRtfDocument(const std::filesystem::path& rtf, QString& error);
bool OpenPdfDocument(const std::filesystem::path& pdf, QString& error);

// Converts the RTF document to PDF on a worker thread while a progress window with a Cancel
// button shows over `parent`; the window keeps painting and answering meanwhile. Uses
// HandOffSoffice(). `cancelled` tells whether the user stopped it.
PdfResult ConvertWithProgress(QWidget* parent, const std::filesystem::path& rtf,
                              const std::filesystem::path& pdf, bool* cancelled = nullptr);

}  // namespace tessaly
