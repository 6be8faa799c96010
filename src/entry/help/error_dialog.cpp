/*
 * Builds the modal error dialog from an ErrorReport and installs it as the reporter behind
 * ShowError. InstallDialogErrorReporter keeps the data folder in a file-level variable and
 * registers a callback. For each report, that callback beeps when asked, forces the arrow cursor,
 * runs the dialog over the active window and then restores the cursor. The dialog's "?" button
 * looks up the help topic of the report's code and opens it through OpenHelpPage. HelpOnClick
 * builds the address from the stored folder, so the reporter must be installed before a "?" click
 * can reach the right pages.
 */
#include "entry/help/error_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "entry/help/help_commands.h"
#include "platform/desktop.h"
#include "services/error_catalogue.h"
#include "services/help_pages.h"

namespace tessaly {

namespace {
// Set by InstallDialogErrorReporter and read by every HelpOnClick; it is shared by all dialogs
// rather than held by each one.
std::filesystem::path g_dataFolder;
}  // namespace

TfrmErrorDlg::TfrmErrorDlg(const ErrorReport& report, QWidget* parent)
    : QDialog(parent), TheErrNo(report.code), TheErrStr(QString::fromStdString(report.detail)) {
  setObjectName("frmErrorDlg");
  setWindowTitle(QString::fromStdString(report.caption));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint);
  // The code is also kept as the "Tag" property, so it can be read by property name as well as
  // through TheErrNo.
  setProperty("Tag", report.code);
  setModal(true);
  setFixedSize(537, 439);

  MessageLbl = new QLabel(QString::fromStdString(report.message), this);
  MessageLbl->setObjectName("MessageLbl");
  MessageLbl->setWordWrap(true);
  MessageLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  MessageLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont font = MessageLbl->font();
  font.setPointSizeF(12);
  MessageLbl->setFont(font);

  // The detail label exists only when the report has detail text that the message does not already
  // carry; otherwise DetailLbl stays null, and the layout below leaves it out.
  if (!report.detailInMessage && !report.detail.empty()) {
    DetailLbl = new QLabel("Details: " + QString::fromStdString(report.detail), this);
    DetailLbl->setObjectName("DetailLbl");
    DetailLbl->setWordWrap(true);
    DetailLbl->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }

  cbtnOk = new QPushButton("Ok", this);
  cbtnOk->setObjectName("cbtnOk");
  cbtnOk->setDefault(true);
  cbtnHelp = new QPushButton("?", this);
  cbtnHelp->setObjectName("cbtnHelp");
  cbtnHelp->setFixedSize(32, 32);
  cbtnHelp->setToolTip("Help on this message");
  QFont bold = cbtnOk->font();
  bold.setBold(true);
  cbtnOk->setFont(bold);
  cbtnHelp->setFont(bold);
  cbtnOk->setMinimumSize(127, 30);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cbtnHelp);
  buttons->addStretch();
  buttons->addWidget(cbtnOk);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 8, 16, 16);
  // Stretch factor 1 gives the message all the spare height of the fixed 537 by 439 dialog, which
  // keeps the detail and the buttons at the bottom.
  layout->addWidget(MessageLbl, 1);
  if (DetailLbl) layout->addWidget(DetailLbl);
  layout->addLayout(buttons);

  connect(cbtnOk, &QPushButton::clicked, this, &QDialog::accept);
  // The help page opens before done(HelpResult) closes the dialog, so exec() in the reporter
  // returns 2 rather than the Accepted result that Ok gives.
  connect(cbtnHelp, &QPushButton::clicked, this, [this] {
    HelpOnClick();
    done(HelpResult);
  });
}

void TfrmErrorDlg::HelpOnClick() {
  const std::string topic = ErrorHelpTopic(TheErrNo);
  OpenHelpPage(parentWidget(), QString::fromStdString(HelpTopicAddress(g_dataFolder, topic)));
}

void InstallDialogErrorReporter(const std::filesystem::path& dataFolder) {
  g_dataFolder = dataFolder;
  SetErrorReporter([](const ErrorReport& report) {
    if (report.beep) platform::Beep();
    // An error met during busy work shows with the normal pointer, not the busy one.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    TfrmErrorDlg dialog(report, QApplication::activeWindow());
    dialog.exec();
    QApplication::restoreOverrideCursor();
  });
}

}  // namespace tessaly
