// The electronic-filing commands from the main window: matrix file, case-upload file and the
// district multiplier, with their dialogs answered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include "gui/gui_commands.h"
#include "gui/main_window_test_support.h"
#include "support/error_recorder.h"

namespace tessaly {
namespace {

using testing::ErrorRecorder;
using testing::ReadBytes;
using testing::WindowHome;

// Answers the next modal dialog: line `line` of the named combo box, then the named button.
void AnswerNextDialog(const char* combo, int line, const char* button) {
  testing::AnswerNextModal<QDialog>([=](QDialog* dialog) {
    if (line >= 0) dialog->findChild<QComboBox*>(combo)->setCurrentIndex(line);
    dialog->findChild<QPushButton*>(button)->click();
  });
}

TEST(FilingCommands, MatrixFileIsWrittenWhereTheUserChose) {
  WindowHome home;
  TfrmMain window(WindowHome::Options());
  window.session.store->Set(28, 0, 11, "Acme Bank");
  window.session.store->Set(28, 0, 15, "Columbus");
  const auto file = home.Home() / "Matrix" / "smith";
  UserPrompts::Instance().queuedPaths = {QString::fromStdString(file.string())};
  ErrorRecorder rec;  // the desktop may have nothing to open the file with (1110)
  testing::RunCommand(window, "mnuCreditorMatrix");
  const std::string text = ReadBytes(file.string() + ".txt");
  EXPECT_NE(text.find("ACME BANK"), std::string::npos) << text;
  EXPECT_EQ(UserPrompts::Instance().askedTitles.front(), "Make ASCII Matrix");

  UserPrompts::Instance().ClearQueues();
  UserPrompts::Instance().queuedPaths = {""};  // cancelled: nothing written
  testing::RunCommand(window, "mnuCreditorMatrix");
  EXPECT_FALSE(std::filesystem::exists(home.Home() / "Matrix" / ".txt"));
}

TEST(FilingCommands, UploadFileTakesTheChosenCountyAndCancellingWritesNothing) {
  WindowHome home;
  TfrmMain window(WindowHome::Options());
  window.session.store->Set(0, 0, 1, "Texas");
  window.session.store->Set(0, 0, 8, "Ann");
  const auto file = home.Home() / "ECF" / "upload.txt";

  AnswerNextDialog("ComboBox1", -1, "cbtnCancel");
  UserPrompts::Instance().queuedPaths = {QString::fromStdString(file.string())};
  testing::RunCommand(window, "mnuCaseUpload");
  EXPECT_TRUE(UserPrompts::Instance().askedTitles.empty());  // no save dialog after Cancel
  EXPECT_FALSE(std::filesystem::exists(file));

  AnswerNextDialog("ComboBox1", 0, "cbtnOk");
  testing::RunCommand(window, "mnuCaseUpload");
  const std::string text = ReadBytes(file);
  EXPECT_NE(text.find("|48001|"), std::string::npos) << text;  // Anderson County, the first line
  EXPECT_EQ(UserPrompts::Instance().askedTitles.front(), "Make Case Upload File");
}

TEST(FilingCommands, ChoosingADistrictMultiplierMarksTheCaseAndRecalculates) {
  WindowHome home;
  TfrmMain window(WindowHome::Options());
  window.session.Modified = false;
  AnswerNextDialog("cbxDistrict", 2, "cbtnOk");
  testing::RunCommand(window, "mnuDistrictMultiplier");
  EXPECT_EQ(window.session.store->DistrictMultiplierIdx, 2);
  EXPECT_TRUE(window.session.Modified);

  window.session.Modified = false;
  AnswerNextDialog("cbxDistrict", 5, "cbtnCancel");
  testing::RunCommand(window, "mnuDistrictMultiplier");
  EXPECT_EQ(window.session.store->DistrictMultiplierIdx, 2);
  EXPECT_FALSE(window.session.Modified);
}

}  // namespace
}  // namespace tessaly
