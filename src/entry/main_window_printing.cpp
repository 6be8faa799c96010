// Printing from the main window: the print selection, writing the document into the PDF
// folder and handing it to LibreOffice Writer or the desktop's default application, and the
// settings that steer that hand-off.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QStatusBar>
#include <system_error>

#include "entry/main_window.h"
#include "entry/print_dialog.h"
#include "entry/shrink_font_dialog.h"
#include "entry/user_prompts.h"
#include "entry/word_processor.h"
#include "output/creditor_matrix.h"
#include "output/print_file.h"
#include "output/print_plan.h"
#include "platform/desktop.h"
#include "services/busy_indicator.h"
#include "services/show_error.h"

namespace tessaly {

namespace {

// Error code reported through ShowError when the written RTF or PDF cannot be opened; both
// hand-offs use it.
constexpr int kErrWordProcessor = 1155;

// Turns a path into QString through path.string(), which fromStdString reads as UTF-8; used in
// messages and status tips.
QString PathText(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

}  // namespace

// Holds the result of HandOffSoffice in sofficeAvailable_, so repeated menu refreshes do not
// search again. Callers reset the optional whenever the choice or the held program changes, and
// the next call then searches afresh.
bool TfrmMain::SofficeAvailable() {
  if (!sofficeAvailable_) sofficeAvailable_ = HandOffSoffice().has_value();
  return *sofficeAvailable_;
}

// Rebuilds the print menu texts, check marks and status tips from PrintSettings and the held
// search result; an action that MenuItem does not return is skipped. Both Open With items are
// checked from the single choice field, so at most one is ticked and neither is ticked under
// kAutomatic.
void RefreshPrintMenuItems(TfrmMain& window) {
  const PrintSettings& hand = PrintSettings::Instance();
  const bool found = window.SofficeAvailable();  // the search's answer kept
  // Whether the document will go to Writer, given the search result; only the print item's status
  // tip depends on it.
  const bool opensInWriter = OpensInLibreOffice(found);
  if (QAction* print = window.MenuItem("mnuMakePDF")) {
    print->setText(found ? "&Print / Make PDF..." : "&Print...");
    print->setStatusTip(opensInWriter
                            ? "Choose forms to open in LibreOffice Writer or make into a PDF"
                            : "Choose forms to open in the default application for RTF documents");
  }
  if (QAction* writer = window.MenuItem("mnuForceWord")) {
    writer->setText("Open With &LibreOffice Writer");
    writer->setCheckable(true);
    writer->setChecked(hand.choice == WordProcessorChoice::kLibreOffice);
    writer->setStatusTip("Always open printed forms in LibreOffice Writer");
  }
  if (QAction* other = window.MenuItem("mnuForceWordPad")) {
    other->setText("Open With Default Application");
    other->setCheckable(true);
    other->setChecked(hand.choice == WordProcessorChoice::kDefaultApplication);
    other->setStatusTip("Always open printed forms in the desktop's default application for RTF");
  }
  if (QAction* find = window.MenuItem("mnuFindWord")) {
    find->setText(hand.foundSoffice.empty() ? "Find LibreOffice..." : "Find LibreOffice: FOUND");
    find->setStatusTip(hand.foundSoffice.empty()
                           ? "Locate the LibreOffice program (soffice) to print with"
                           : "Using " + PathText(hand.foundSoffice) + "; click to forget it");
  }
}

void TfrmMain::SendToWordProcessor() {
  if (!session.store) return;
  // Clearing the held answer before RefreshPrintMenuItems lets the menu show a program installed
  // or removed since the last check.
  sofficeAvailable_.reset();  // the print run looks for the program afresh
  RefreshPrintMenuItems(*this);
  SendTab();  // commit the field being edited
  // The case is recalculated after the edit is committed, so the printed forms carry the value
  // just typed.
  CalculateAndShow(true);

  const std::filesystem::path templates = settings.TemplateDir;
  // The dialog learns whether soffice can take the document from a direct call to HandOffSoffice.
  TfrmSelectedForms dialog(*session.store, templates, HandOffSoffice().has_value(), this);
  dialog.exec();
  const TfrmSelectedForms::Outcome outcome = dialog.Result();
  // kClose ends the run before anything is built or written.
  if (outcome == TfrmSelectedForms::Outcome::kClose) return;
  const std::vector<bool> ticks = dialog.Ticks();

  PrintSettings& hand = PrintSettings::Instance();
  PrintResult run;
  {
    const ScopedBusy busy;
    run = PrintSend(*session.store, ticks, templates, ParamFolderFor(templates, folders.data),
                    hand.fontSize);
  }
  switch (run.status) {
    case PrintStatus::kNothingTicked:
      Notify(this, "Print Selected Forms",
             QString::fromUtf8(kNothingToPrintMessage.data(), kNothingToPrintMessage.size()));
      return;
    case PrintStatus::kNoPages:
      Notify(this, "Print Selected Forms",
             QString::fromUtf8(kNoPagesMessage.data(), kNoPagesMessage.size()));
      return;
    case PrintStatus::kFirstPageFailed:
      return;  // reported (1601); an empty document is not worth a file
    case PrintStatus::kPrinted:
      break;
  }
  // Reached only on kPrinted: the font size PrintSend ended with is kept for the next run.
  hand.fontSize = run.fontSize;
  // A non-empty notice about the creditor matrix is shown as a warning before the file is written.
  if (const std::string notice = PrintedMatrixNotice(run, ticks); !notice.empty())
    Notify(this, "Creditor's Matrix", QString::fromStdString(notice), true);

  std::error_code ec;
  // A failure is collected in ec and not checked; a folder that could not be made shows up as a
  // write failure below.
  std::filesystem::create_directories(settings.PDFDir, ec);
  // FreePrintFilePath is applied to the path built from the PDF folder and the case file name; the
  // result is where the RTF goes and, with its extension changed, the PDF.
  const std::filesystem::path rtf =
      FreePrintFilePath(PrintFilePath(settings.PDFDir, session.FileName));
  std::string error;
  // On failure nothing is handed off, and the message carries WritePrintFile's own error text.
  if (!WritePrintFile(rtf, run.document, error)) {
    Notify(this, "Print Selected Forms",
           "The forms could not be written to " + PathText(rtf) + ":\n" +
               QString::fromStdString(error),
           true);
    return;
  }
  statusBar()->showMessage(
      QStringLiteral("%1 pages written to %2").arg(run.pages).arg(PathText(rtf)), 8000);

  QString failure;
  // kPrint opens the RTF itself; any other outcome that reaches here goes on to make a PDF from
  // it.
  if (outcome == TfrmSelectedForms::Outcome::kPrint) {
    if (!OpenRtfDocument(rtf, failure))
      ShowError(kErrWordProcessor, (PathText(rtf) + ": " + failure).toStdString());
    return;
  }

  // The PDF sits beside the RTF with the same stem: forms.rtf becomes forms.pdf.
  std::filesystem::path pdf = rtf;
  pdf.replace_extension(".pdf");
  bool cancelled = false;
  // ConvertWithProgress sets cancelled when the user stops it. A cancelled run is only noted in
  // the status bar, while any other failure is a warning naming the reason; in both cases the RTF
  // stays on disk.
  const PdfResult made = ConvertWithProgress(this, rtf, pdf, &cancelled);
  if (!made.ok) {
    if (cancelled) {
      statusBar()->showMessage("The PDF was not made: cancelled. The forms are in " + PathText(rtf),
                               8000);
      return;
    }
    Notify(this, "Make PDF",
           "The PDF could not be made: " + QString::fromStdString(made.reason) +
               "\n\nThe forms are saved in " + PathText(rtf) + ".",
           true);
    return;
  }
  statusBar()->showMessage("PDF written to " + PathText(pdf), 8000);
  // The PDF is already written even when opening it fails; the failure text from OpenPdfDocument
  // goes into the error report.
  if (!OpenPdfDocument(pdf, failure))
    ShowError(kErrWordProcessor, (PathText(pdf) + ": " + failure).toStdString());
}

// Open With LibreOffice Writer: on, printed forms always open in Writer; off, the automatic
// choice (Writer when installed, else the default application).
void TfrmMain::ForceWordClick() {
  // kLibreOffice goes back to kAutomatic, and any other choice, kDefaultApplication included,
  // becomes kLibreOffice, so the two Open With items behave as exclusive options that can both be
  // off.
  WordProcessorChoice& choice = PrintSettings::Instance().choice;
  choice = choice == WordProcessorChoice::kLibreOffice ? WordProcessorChoice::kAutomatic
                                                       : WordProcessorChoice::kLibreOffice;
  // The held answer is cleared and the menus rebuilt, so the check marks and texts follow the new
  // choice.
  sofficeAvailable_.reset();
  RefreshPrintMenuItems(*this);
  UpdateMenuItems();
}

// Open With Default Application: on, printed forms always open in the desktop's default
// application for RTF documents.
void TfrmMain::ForceWordPadClick() {
  WordProcessorChoice& choice = PrintSettings::Instance().choice;
  // This mirrors ForceWordClick: leaving kDefaultApplication returns to kAutomatic, and choosing
  // it replaces kLibreOffice.
  choice = choice == WordProcessorChoice::kDefaultApplication
               ? WordProcessorChoice::kAutomatic
               : WordProcessorChoice::kDefaultApplication;
  sofficeAvailable_.reset();
  RefreshPrintMenuItems(*this);
  UpdateMenuItems();
}

// Find LibreOffice: forgets a held program; else looks in the usual places and, when nothing
// is there, lets the user pick the soffice program.
void TfrmMain::FindWordClick() {
  // This is a reference into the settings singleton, so the assignments below change the held
  // program directly.
  std::filesystem::path& held = PrintSettings::Instance().foundSoffice;
  if (!held.empty()) {
    held.clear();
  } else {
    std::optional<std::filesystem::path> found;
    {
      const ScopedBusy busy;
      // FindSoffice runs under the busy indicator, whose block ends before any file dialog opens.
      found = FindSoffice();
    }
    if (found) {
      held = *found;
    } else {
      // Reached only when the automatic search finds nothing; an empty answer (the picker
      // cancelled) leaves held empty.
      const QString chosen = UserPrompts::Instance().OpenFileName(
          this, "Find LibreOffice (the soffice program)", "/", "soffice (soffice*);;All (*)");
      if (!chosen.isEmpty()) {
        const QFileInfo file(chosen);
        // A path is held only when it names an executable file; otherwise the user is told and
        // nothing is stored.
        if (file.isFile() && file.isExecutable())
          held = chosen.toStdString();
        else
          Notify(this, "Find LibreOffice", chosen + " is not a program that can be started.", true);
      }
    }
  }
  // Every branch ends here with a beep, a cleared search answer, rebuilt menus and a status line
  // naming the held program or saying none is held.
  platform::Beep();
  sofficeAvailable_.reset();
  RefreshPrintMenuItems(*this);
  UpdateMenuItems();
  statusBar()->showMessage(held.empty() ? QStringLiteral("No LibreOffice program is held.")
                                        : "Printing with " + PathText(held),
                           5000);
}

void TfrmMain::ShrinkFontAmountOnClick() {
  // ChooseShrinkAmount starts from the current amount; an empty optional (cancelled) leaves it
  // unchanged.
  const std::optional<double> amount = ChooseShrinkAmount(this, ShrinkAmount);
  if (!amount) return;
  // With no page type chosen (CurType -1) page 0 is displayed; otherwise RefreshClick rebuilds the
  // current page at the new size.
  ShrinkAmount = *amount;
  // The page on screen is built again with the new label size.
  if (session.CurType == -1)
    DisplayPage(0);
  else
    RefreshClick();
}

}  // namespace tessaly
