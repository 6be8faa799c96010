/*
 * Checks the error dialog built from BuildErrorReport for several codes: its caption, code,
 * detail, message start, buttons and size, and when the detail gets a label of its own. A second
 * test checks that ShowError, through the dialog reporter the program installs, shows the dialog
 * with the arrow pointer while a wait cursor is set, then sets the wait cursor back.
 */
#include "entry/help/error_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "services/error_catalogue.h"
#include "services/show_error.h"

namespace tessaly {
namespace {

TEST(ErrorDialog, CaptionMessageAndButtonsByCode) {
  struct Case {
    int code;
    std::string detail;
    const char* caption;
    std::string messageStart;
  } cases[] = {
      {1998, "", "Error Dialog", "Unidentified error -  1998"},
      {3003, "", "Help On This Item", "3003-Overflow of text on Form 3.0."},
      {3800, "", "Error Dialog", "3800-Error messages go here"},
      {2120, "abc", "Error Dialog", "2120-Str2Float_2."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    TfrmErrorDlg dialog(BuildErrorReport(c.code, c.detail));
    EXPECT_EQ(dialog.windowTitle().toStdString(), c.caption);
    EXPECT_EQ(dialog.TheErrNo, c.code);
    EXPECT_EQ(dialog.TheErrStr.toStdString(), c.detail);
    // rfind with position 0 can only match at the start, so a result of 0 means the message begins
    // with messageStart.
    EXPECT_EQ(dialog.MessageLbl->text().toStdString().rfind(c.messageStart, 0), 0u)
        << dialog.MessageLbl->text().toStdString();
    EXPECT_EQ(dialog.cbtnOk->text(), "Ok");
    EXPECT_EQ(dialog.cbtnHelp->text(), "?");
    EXPECT_EQ(dialog.size(), QSize(537, 439));
  }
  // A detail the message does not show is shown apart.
  TfrmErrorDlg mergeError(BuildErrorReport(1602, "page 28: line 7"));
  ASSERT_NE(mergeError.DetailLbl, nullptr);
  EXPECT_EQ(mergeError.MessageLbl->text(), "1602-PrintSend Routine. ");
  EXPECT_TRUE(mergeError.DetailLbl->text().contains("page 28: line 7"));
  TfrmErrorDlg converted(BuildErrorReport(2120, "abc"));
  EXPECT_EQ(converted.DetailLbl, nullptr);
  TfrmErrorDlg overflow(BuildErrorReport(3003, ""));
  EXPECT_TRUE(overflow.MessageLbl->text().contains("\n\rThere is a very complete article"));
}

TEST(ErrorDialog, ShowsWithTheNormalPointerDuringBusyWork) {
  // The reporter the program installs, put back as it was afterwards.
  const ErrorReporter previous = SetErrorReporter(nullptr);
  InstallDialogErrorReporter({});
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Qt::CursorShape whileShown = Qt::WaitCursor;
  // ShowError blocks while the dialog is modal, so the cursor check and the Ok click are queued to
  // run from the dialog's event loop.
  QTimer::singleShot(0, [&whileShown] {
    whileShown = QApplication::overrideCursor()->shape();
    auto* dialog = qobject_cast<TfrmErrorDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->cbtnOk->click();
  });
  ShowError(1134);
  EXPECT_EQ(whileShown, Qt::ArrowCursor);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);  // busy again after
  QApplication::restoreOverrideCursor();
  SetErrorReporter(previous);
}

}  // namespace
}  // namespace tessaly
