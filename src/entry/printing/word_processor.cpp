/*
 * Decides how printed documents are opened and carries it out. PrintSettings is one shared
 * instance holding the user's program choice and any held soffice path. HandOffSoffice prefers
 * that held path to a search, and OpensInLibreOffice combines the search with the choice.
 * Documents open through a replaceable Launcher, by default StartProcess, which hands the file to
 * the desktop or starts a detached program. ConvertWithProgress runs the PDF conversion on a
 * worker thread while a modal progress dialog keeps the window responsive and can ask the
 * conversion to stop.
 */
#include "entry/printing/word_processor.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <atomic>
#include <thread>

#include "platform/desktop.h"

namespace tessaly {

namespace {

bool StartProcess(const LaunchRequest& request, QString& error) {
  // An empty program means the desktop's default application opens the document.
  if (request.program.isEmpty()) {
    if (platform::OpenFile(request.document)) return true;
    error = "no application is set up to open " + request.document;
    return false;
  }
  QProcess process;
  process.setProgram(request.program);
  process.setArguments(request.arguments);
  if (!request.folder.isEmpty()) process.setWorkingDirectory(request.folder);
  if (!request.environment.isEmpty()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : request.environment) {
      // Entries take the form NAME=value; one with no '=' or starting with it is skipped, and a
      // later entry replaces an earlier one of the same name.
      const qsizetype equals = entry.indexOf('=');
      if (equals > 0) env.insert(entry.left(equals), entry.mid(equals + 1));
    }
    process.setProcessEnvironment(env);
  }
  // Detached, so the word processor keeps running on its own and nothing waits for it here.
  if (process.startDetached()) return true;
  error = request.program + ": " + process.errorString();
  return false;
}

Launcher& CurrentLauncher() {
  static Launcher launcher = StartProcess;
  return launcher;
}

// The fontconfig file that LibreOffice Writer runs with, so that the check boxes of the
// forms (Wingdings) show on screen and print as they do in the PDF. Written once per run of
// the program into the user's cache folder; empty when it cannot be written.
QString WriterFontConfig() {
  static const QString file = [] {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    folder += "/tessaly";
    // Failures cache the empty path as well, so writing is not retried during this run.
    if (!QDir().mkpath(folder)) return QString();
    const QString path = folder + "/writer-fonts.conf";
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return QString();
    out.write(QByteArray::fromStdString(SofficeFontConfig()));
    // QSaveFile replaces the target only on commit, so a partly written config never sits at the
    // path.
    return out.commit() ? path : QString();
  }();
  return file;
}

QString PathText(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

}  // namespace

PrintSettings& PrintSettings::Instance() {
  static PrintSettings settings;
  return settings;
}

std::optional<std::filesystem::path> HandOffSoffice() {
  const auto& held = PrintSettings::Instance().foundSoffice;
  // A held path is returned without checking that it still exists.
  if (!held.empty()) return held;
  return FindSoffice();
}

bool OpensInLibreOffice(bool sofficeAvailable) {
  switch (PrintSettings::Instance().choice) {
    case WordProcessorChoice::kLibreOffice:
      return true;
    case WordProcessorChoice::kDefaultApplication:
      return false;
    case WordProcessorChoice::kAutomatic:
      break;
  }
  return sofficeAvailable;
}

bool OpensInLibreOffice() {
  const WordProcessorChoice choice = PrintSettings::Instance().choice;
  // Only the automatic choice needs the search; a forced choice ignores the argument, so no search
  // is made.
  return OpensInLibreOffice(choice == WordProcessorChoice::kAutomatic &&
                            HandOffSoffice().has_value());
}

Launcher SetLauncher(Launcher launcher) {
  Launcher previous = std::move(CurrentLauncher());
  // An empty launcher restores StartProcess; the previous one is returned so a caller can put it
  // back.
  CurrentLauncher() = launcher ? std::move(launcher) : Launcher(StartProcess);
  return previous;
}

LaunchRequest RtfLaunchRequest(const std::filesystem::path& rtf) {
  LaunchRequest request;
  request.document = PathText(rtf);
  request.folder = PathText(rtf.parent_path());
  // For the default application the program stays empty and StartProcess hands the file to the
  // desktop.
  if (!OpensInLibreOffice()) return request;
  // Forced LibreOffice that cannot be found is still tried by name: the start then fails
  // and the user hears why.
  const auto soffice = HandOffSoffice();
  request.program = soffice ? PathText(*soffice) : QStringLiteral("soffice");
  request.arguments = {QStringLiteral("--norestore"), request.document};
  // If the font config could not be written, Writer runs with the usual environment.
  if (const QString fonts = WriterFontConfig(); !fonts.isEmpty())
    request.environment = {"FONTCONFIG_FILE=" + fonts};
  return request;
}

bool OpenRtfDocument(const std::filesystem::path& rtf, QString& error) {
  return CurrentLauncher()(RtfLaunchRequest(rtf), error);
}

bool OpenPdfDocument(const std::filesystem::path& pdf, QString& error) {
  LaunchRequest request;
  request.document = PathText(pdf);
  request.folder = PathText(pdf.parent_path());
  // PDFs always go to the desktop's default application.
  return CurrentLauncher()(request, error);
}

PdfResult ConvertWithProgress(QWidget* parent, const std::filesystem::path& rtf,
                              const std::filesystem::path& pdf, bool* cancelled) {
  PdfOptions options;
  if (const auto soffice = HandOffSoffice()) options.soffice = *soffice;
  std::atomic<bool> cancel{false};
  std::atomic<bool> done{false};
  options.cancel = &cancel;
  PdfResult result;
  // The worker sets done only after result is written; the join below is what makes reading result
  // afterwards sound.
  std::thread worker([&] {
    result = ConvertToPdf(rtf, pdf, options);
    done = true;
  });

  // A range of 0 to 0 shows a busy bar with no percentage; with autoClose and autoReset off, the
  // dialog stays as it is until this function ends.
  QProgressDialog progress("Making the PDF with LibreOffice...", "Cancel", 0, 0, parent);
  progress.setObjectName("dlgMakingPdf");
  progress.setWindowTitle("Make PDF");
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  // Cancel only raises the flag ConvertToPdf reads through options.cancel; the worker still has to
  // finish.
  QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&] {
    cancel = true;
    progress.setLabelText("Stopping LibreOffice...");
  });
  QApplication::setOverrideCursor(Qt::BusyCursor);
  progress.show();

  // A local event loop, checked every 30 ms, keeps the window painting and Cancel clickable while
  // the worker runs.
  QEventLoop loop;
  QTimer poll;
  poll.setInterval(30);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done) loop.quit();
  });
  poll.start();
  // Skipped when the conversion has already ended; otherwise the first tick after done quits the
  // loop.
  if (!done) loop.exec();
  worker.join();
  QApplication::restoreOverrideCursor();
  // Reports whether the user asked to stop, even if the conversion finished first.
  if (cancelled) *cancelled = cancel;
  return result;
}

}  // namespace tessaly
