/*
 * Registers the main window's print commands and carries them out. The constructor adds five
 * commands to the window's registry. Print commits the current edit and recalculates, runs the
 * selection dialog and builds the document with PrintSend. It then writes the document as an RTF
 * file in the PDF folder and either opens it or converts it to a PDF and opens that. The hand-off
 * commands change the shared PrintSettings and then redraw the items through RefreshItems and the
 * window's UpdateMenuItems. sofficeAvailable_ keeps the LibreOffice search result between
 * refreshes and is emptied whenever that answer may have changed.
 */
#include "entry/printing/print_commands.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QStatusBar>
#include <system_error>

#include "entry/main_window.h"
#include "entry/printing/print_dialog.h"
#include "entry/printing/shrink_font_dialog.h"
#include "entry/printing/word_processor.h"
#include "entry/tool_icons.h"
#include "entry/user_prompts.h"
#include "output/creditor_matrix.h"
#include "output/print_file.h"
#include "output/print_plan.h"
#include "platform/desktop.h"
#include "services/busy_indicator.h"
#include "services/show_error.h"

namespace tessaly {

namespace {

QString PathText(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

}  // namespace

PrintCommands::PrintCommands(TfrmMain& window) : w_(window) {
  CommandRegistry& r = w_.commands;
  // Only the print command gets a state function, and its second field follows whether a case
  // store is open; the other four are added without one.
  auto hasCase = [this] { return CommandState{true, w_.session.store != nullptr}; };
  r.Add(
      {"mnuMakePDF", "&Print / Make PDF...", QKeySequence(Qt::CTRL | Qt::Key_P),
       "Print selected forms", "Print", DrawToolIcon(ToolIcon::kPrint), "Print", "popMakePDF",
       "Print / Make PDF..."},
      [this] { Print(); }, hasCase);
  // The two hand-off items take their check marks from PrintSettings.choice in RefreshItems, so at
  // most one of them shows checked.
  r.Add({"mnuForceWord",
         "Open With &LibreOffice Writer",
         {},
         "Always open printed forms in LibreOffice Writer",
         {},
         {},
         {},
         {},
         {},
         true},
        [this] { ToggleLibreOffice(); });
  r.Add({"mnuForceWordPad",
         "Open With Default Application",
         {},
         "Always open printed forms in the desktop's default application for RTF",
         {},
         {},
         {},
         {},
         {},
         true},
        [this] { ToggleDefaultApplication(); });
  r.Add({"mnuFindWord",
         "Find LibreOffice...",
         {},
         "Locate the LibreOffice program (soffice) to print with"},
        [this] { FindLibreOffice(); });
  r.Add({"mnuShrinkFontAmount",
         "Shrink Font Amount",
         {},
         "Make the labels of the pages on screen smaller"},
        [this] { ShrinkFontAmount(); });
}

// Searches only when nothing is kept; each reset() elsewhere makes the next call search again.
// HandOffSoffice returns a held path before it searches.
bool PrintCommands::SofficeAvailable() {
  if (!sofficeAvailable_) sofficeAvailable_ = HandOffSoffice().has_value();
  return *sofficeAvailable_;
}

void PrintCommands::RefreshItems() {
  const PrintSettings& hand = PrintSettings::Instance();
  const bool found = SofficeAvailable();  // the search's answer kept
  // A forced choice overrides the search result; only kAutomatic lets the result decide.
  const bool opensInWriter = OpensInLibreOffice(found);
  if (QAction* print = w_.MenuItem("mnuMakePDF")) {
    // Without a LibreOffice program the title drops "Make PDF", matching the dialog's disabled
    // Make PDF button.
    print->setText(found ? "&Print / Make PDF..." : "&Print...");
    print->setStatusTip(opensInWriter
                            ? "Choose forms to open in LibreOffice Writer or make into a PDF"
                            : "Choose forms to open in the default application for RTF documents");
  }
  if (QAction* writer = w_.MenuItem("mnuForceWord")) {
    writer->setText("Open With &LibreOffice Writer");
    writer->setCheckable(true);
    writer->setChecked(hand.choice == WordProcessorChoice::kLibreOffice);
    writer->setStatusTip("Always open printed forms in LibreOffice Writer");
  }
  if (QAction* other = w_.MenuItem("mnuForceWordPad")) {
    other->setText("Open With Default Application");
    other->setCheckable(true);
    other->setChecked(hand.choice == WordProcessorChoice::kDefaultApplication);
    other->setStatusTip("Always open printed forms in the desktop's default application for RTF");
  }
  if (QAction* find = w_.MenuItem("mnuFindWord")) {
    // The item doubles as "forget": while a path is held it reads FOUND, and clicking it clears
    // the path (see FindLibreOffice).
    find->setText(hand.foundSoffice.empty() ? "Find LibreOffice..." : "Find LibreOffice: FOUND");
    find->setStatusTip(hand.foundSoffice.empty()
                           ? "Locate the LibreOffice program (soffice) to print with"
                           : "Using " + PathText(hand.foundSoffice) + "; click to forget it");
  }
}

void PrintCommands::Print() {
  // Returns at once without an open case store, since the dialog and PrintSend both use it.
  if (!w_.session.store) return;
  sofficeAvailable_.reset();  // the print run looks for the program afresh
  RefreshItems();
  w_.CommitEdit();  // the field being edited; the focus and the scroll position stay
  // Recalculates before the dialog reads the store, so its suggested ticks and the printed values
  // include the edit just committed.
  w_.CalculateAndShow(true);

  const std::filesystem::path templates = w_.settings.TemplateDir;
  // Asks HandOffSoffice directly rather than the cached flag; when no program is found, the
  // dialog's Make PDF button is disabled.
  TfrmSelectedForms dialog(*w_.session.store, templates, HandOffSoffice().has_value(), &w_);
  dialog.exec();
  const TfrmSelectedForms::Outcome outcome = dialog.Result();
  // Close leaves everything as it was: nothing is written and the kept font size is unchanged.
  if (outcome == TfrmSelectedForms::Outcome::kClose) return;
  const std::vector<bool> ticks = dialog.Ticks();

  PrintSettings& hand = PrintSettings::Instance();
  PrintResult run;
  {
    // The busy indicator covers only the document build and ends before any message appears.
    const ScopedBusy busy;
    // The font size passed in is the one kept from the last successful print; the run may return
    // another, which is stored back only when it reaches kPrinted.
    run = PrintSend(*w_.session.store, ticks, templates, ParamFolderFor(templates, w_.folders.data),
                    hand.fontSize);
  }
  switch (run.status) {
    case PrintStatus::kNothingTicked:
      Notify(&w_, "Print Selected Forms",
             QString::fromUtf8(kNothingToPrintMessage.data(), kNothingToPrintMessage.size()));
      return;
    case PrintStatus::kNoPages:
      Notify(&w_, "Print Selected Forms",
             QString::fromUtf8(kNoPagesMessage.data(), kNoPagesMessage.size()));
      return;
    case PrintStatus::kFirstPageFailed:
      return;  // reported (1601); an empty document is not worth a file
    case PrintStatus::kPrinted:
      break;
  }
  hand.fontSize = run.fontSize;
  // The matrix notice is informational: after it is shown the document is still written.
  if (const std::string notice = PrintedMatrixNotice(run, ticks); !notice.empty())
    Notify(&w_, "Creditor's Matrix", QString::fromStdString(notice), true);

  // The error_code form keeps create_directories from throwing; its result is not checked here.
  std::error_code ec;
  std::filesystem::create_directories(w_.settings.PDFDir, ec);
  // The file name is derived from the case's FileName within the PDF folder.
  const std::filesystem::path rtf =
      FreePrintFilePath(PrintFilePath(w_.settings.PDFDir, w_.session.FileName));
  std::string error;
  if (!WritePrintFile(rtf, run.document, error)) {
    Notify(&w_, "Print Selected Forms",
           "The forms could not be written to " + PathText(rtf) + ":\n" +
               QString::fromStdString(error),
           true);
    return;
  }
  // The page count and path are reported before the document is opened or converted, so they show
  // even if that next step fails.
  w_.ShowStatus(QStringLiteral("%1 pages written to %2").arg(run.pages).arg(PathText(rtf)), 8000);

  QString failure;
  // Print/Preview hands the RTF to the launcher and stops; a start failure is reported under
  // kWordProcessorNotStarted with the path and the launcher's message.
  if (outcome == TfrmSelectedForms::Outcome::kPrint) {
    if (!OpenRtfDocument(rtf, failure))
      ShowError(ErrorCode::kWordProcessorNotStarted,
                (PathText(rtf) + ": " + failure).toStdString());
    return;
  }

  // The PDF goes beside the RTF with the same stem: forms.rtf becomes forms.pdf.
  std::filesystem::path pdf = rtf;
  pdf.replace_extension(".pdf");
  bool cancelled = false;
  // Blocks while running its own event loop; the cancelled flag tells a user's cancel apart from a
  // failed conversion.
  const PdfResult made = ConvertWithProgress(&w_, rtf, pdf, &cancelled);
  if (!made.ok) {
    // A cancel only earns a status line, since the RTF is still there to use.
    if (cancelled) {
      w_.ShowStatus("The PDF was not made: cancelled. The forms are in " + PathText(rtf), 8000);
      return;
    }
    Notify(&w_, "Make PDF",
           "The PDF could not be made: " + QString::fromStdString(made.reason) +
               "\n\nThe forms are saved in " + PathText(rtf) + ".",
           true);
    return;
  }
  w_.ShowStatus("PDF written to " + PathText(pdf), 8000);
  // The PDF is made; a desktop without a program for PDF documents only means it is not shown.
  if (!OpenPdfDocument(pdf, failure))
    Notify(&w_, "Make PDF",
           "PDF saved to " + PathText(pdf) + "; no program to show it was found.\n\n" + failure);
}

// Open With LibreOffice Writer: on, printed forms always open in Writer; off, the automatic
// choice (Writer when installed, else the default application).
void PrintCommands::ToggleLibreOffice() {
  // Clicking the checked item returns to kAutomatic; otherwise LibreOffice is forced, and since
  // choice holds a single value, the default-application item loses its check.
  WordProcessorChoice& choice = PrintSettings::Instance().choice;
  choice = choice == WordProcessorChoice::kLibreOffice ? WordProcessorChoice::kAutomatic
                                                       : WordProcessorChoice::kLibreOffice;
  // The cache is emptied and the items redrawn so titles, tips and both check marks follow the new
  // choice.
  sofficeAvailable_.reset();
  RefreshItems();
  w_.UpdateMenuItems();
}

// Open With Default Application: on, printed forms always open in the desktop's default
// application for RTF documents.
void PrintCommands::ToggleDefaultApplication() {
  WordProcessorChoice& choice = PrintSettings::Instance().choice;
  // Mirrors ToggleLibreOffice: a second click on the checked item returns to kAutomatic.
  choice = choice == WordProcessorChoice::kDefaultApplication
               ? WordProcessorChoice::kAutomatic
               : WordProcessorChoice::kDefaultApplication;
  sofficeAvailable_.reset();
  RefreshItems();
  w_.UpdateMenuItems();
}

// Find LibreOffice: forgets a held program; else looks in the usual places and, when nothing
// is there, lets the user pick the soffice program.
void PrintCommands::FindLibreOffice() {
  // A reference into the shared settings, so each branch below writes the held path directly.
  std::filesystem::path& held = PrintSettings::Instance().foundSoffice;
  // A held program is simply forgotten; HandOffSoffice then falls back to searching.
  if (!held.empty()) {
    held.clear();
  } else {
    std::optional<std::filesystem::path> found;
    {
      const ScopedBusy busy;
      // The automatic search runs under the busy indicator; the user is asked to pick a file only
      // when it finds nothing.
      found = FindSoffice();
    }
    if (found) {
      held = *found;
    } else {
      const QString chosen = UserPrompts::Instance().OpenFileName(
          &w_, "Find LibreOffice (the soffice program)", "/", "soffice (soffice*);;All (*)");
      if (!chosen.isEmpty()) {
        const QFileInfo file(chosen);
        // A chosen file is held only if it is a regular executable file; anything else is reported
        // and the held path stays empty.
        if (file.isFile() && file.isExecutable())
          held = chosen.toStdString();
        else
          Notify(&w_, "Find LibreOffice", chosen + " is not a program that can be started.", true);
      }
    }
  }
  // The beep sounds on every path, including a cancelled file choice.
  platform::Beep();
  // The held path may have changed, so the cached availability is dropped before the menus are
  // redrawn.
  sofficeAvailable_.reset();
  RefreshItems();
  w_.UpdateMenuItems();
  w_.ShowStatus(held.empty() ? QStringLiteral("No LibreOffice program is held.")
                             : "Printing with " + PathText(held),
                5000);
}

void PrintCommands::ShrinkFontAmount() {
  // A cancelled dialog returns with nothing changed.
  const std::optional<double> amount = ChooseShrinkAmount(&w_, w_.ShrinkAmount);
  if (!amount) return;
  w_.ShrinkAmount = *amount;
  // The page on screen is built again with the new label size.
  if (w_.session.CurType == -1)
    w_.DisplayPage(0);
  else
    w_.ShowPageAgain();
}

}  // namespace tessaly
