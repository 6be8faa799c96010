/*
 * Defines the Help menu's commands and the helper that opens a help page or tells the user why it
 * could not. The constructor registers four commands in the window's CommandRegistry, each calling
 * a method on this object, so the object must live as long as those commands can fire. Help
 * addresses are built from the window's data folder. Failures are reported with Notify, not
 * through the error catalogue.
 */
#include "entry/help/help_commands.h"

#include <QMessageBox>
#include <filesystem>

#include "entry/main_window.h"
#include "entry/notify.h"
#include "platform/desktop.h"
#include "services/help_pages.h"

namespace tessaly {

void OpenHelpPage(QWidget* parent, const QString& address) {
  if (platform::OpenAddress(address)) return;
  QString where = address;
  if (where.startsWith(QLatin1String("file://"))) where = where.mid(7);
  Notify(parent, QStringLiteral("Help"),
         QStringLiteral("No web browser was found to show the help page\n%1\n\nInstall a web "
                        "browser (for example Firefox) or open the page with one yourself.")
             .arg(where),
         true);
}

HelpCommands::HelpCommands(TfrmMain& window) : w_(window) {
  CommandRegistry& r = w_.commands;
  // Only the table of contents gets a shortcut (F1); the other three commands are reached through
  // the menu.
  r.Add(
      {"mnuTableOfContents", "&Table of Contents", QKeySequence(Qt::Key_F1), "Open the help pages"},
      [this] { TableOfContents(); });
  r.Add({"mnuTutorial", "T&utorial", {}, "Open the tutorial"}, [this] { Tutorial(); });
  r.Add({"mnuManual", "&Manual", {}, "Open the manual"}, [this] { Manual(); });
  r.Add({"mnuAbout", "&About Tessaly", {}, "The program's version"}, [this] { About(); });
}

void HelpCommands::TableOfContents() {
  OpenHelpPage(&w_, QString::fromStdString(HelpTopicAddress(w_.folders.data, "default")));
}

void HelpCommands::Tutorial() {
  OpenHelpPage(&w_, QString::fromStdString(HelpTopicAddress(w_.folders.data, "tutorial/tutorial")));
}

void HelpCommands::Manual() {
  const std::filesystem::path manual = w_.folders.data / "Tessaly.pdf";
  const QString path = QString::fromStdString(manual.string());
  std::error_code ec;
  // The error_code overload keeps exists() from throwing; a manual whose presence cannot be
  // checked gets the same "not found" message as a missing one.
  if (!std::filesystem::exists(manual, ec)) {
    Notify(&w_, QStringLiteral("Manual"),
           QStringLiteral("The specified file was not found.\n\n%1").arg(path), true);
    return;
  }
  // An existing PDF that no program opens gets its own message, so the user can tell a missing
  // manual from a missing reader.
  if (!platform::OpenFile(path))
    Notify(&w_, QStringLiteral("Manual"),
           QStringLiteral("There is no application associated with the given filename "
                          "extension.\n\nInstall a program for PDF documents to read %1.")
               .arg(path),
           true);
}

void HelpCommands::About() {
  QMessageBox::about(&w_, "About Tessaly",
                     "<b>Tessaly</b><br>The official bankruptcy forms for one client case at a "
                     "time.");
}

}  // namespace tessaly
