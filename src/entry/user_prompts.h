// The questions and pickers the main window puts to the user: the save question, the folder
// picker and the file dialogs. They go through one object so that tests can queue the
// answers instead of meeting a modal dialog.
#pragma once

#include <QMessageBox>
#include <QString>
#include <deque>

class QWidget;

namespace tessaly {

class UserPrompts {
 public:
  // The prompts of the running program.
  static UserPrompts& Instance();

  // "Do You Want To Save Your Changes": Yes, No or Cancel.
  QMessageBox::StandardButton AskSaveChanges(QWidget* parent);
  // A warning with the buttons Yes and No ("Are You Sure You Want To Delete a ... Page?");
  // the answer is Yes or No.
  QMessageBox::StandardButton AskYesNo(QWidget* parent, const QString& text);
  // A folder picker starting at `start`; an empty text when the user cancels.
  QString ExistingDirectory(QWidget* parent, const QString& title, const QString& start);
  // The file dialogs; an empty text when the user cancels.
  QString OpenFileName(QWidget* parent, const QString& title, const QString& start,
                       const QString& filter);
  QString SaveFileName(QWidget* parent, const QString& title, const QString& start,
                       const QString& filter);

  // Tests: the next answers, used in order instead of showing a dialog. A prompt whose queue
  // is empty shows its dialog.
  std::deque<QMessageBox::StandardButton> queuedButtons;
  std::deque<QString> queuedPaths;  // folders and file names alike; "" = cancelled
  // Tests: the titles of the prompts answered from the queues, in order.
  std::deque<QString> askedTitles;
  void ClearQueues();
};

}  // namespace tessaly
