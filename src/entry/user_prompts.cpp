/*
 * Each question goes through the one UserPrompts object. A method first takes an answer from its
 * test queue through Queued, and shows the QMessageBox or QFileDialog only when that queue is
 * empty. A queued answer records the prompt's title (for the message boxes, their text) in
 * askedTitles. Buttons and paths have separate queues but share askedTitles, so a test can read
 * across both which prompts were answered, in order.
 */
#include "entry/user_prompts.h"

#include <QFileDialog>
#include <optional>

namespace tessaly {

namespace {

// The next queued answer, noting the prompt's title; nothing when the queue is empty (then the
// real dialog is shown).
template <typename T>
std::optional<T> Queued(std::deque<T>& queue, std::deque<QString>& asked, const QString& title) {
  if (queue.empty()) return std::nullopt;
  // The front is copied before it is popped, since pop_front destroys it.
  T answer = queue.front();
  queue.pop_front();
  asked.push_back(title);
  return answer;
}

}  // namespace

UserPrompts& UserPrompts::Instance() {
  static UserPrompts prompts;
  return prompts;
}

// Clearing both queues and the record keeps leftover answers from one test from answering another
// test's prompts.
void UserPrompts::ClearQueues() {
  queuedButtons.clear();
  queuedPaths.clear();
  askedTitles.clear();
}

QMessageBox::StandardButton UserPrompts::AskSaveChanges(QWidget* parent) {
  const QString text = QStringLiteral("Do You Want To Save Your Changes");
  // A queued button is returned unchanged. The dialog offers Yes, No and Cancel, with Yes as the
  // default.
  if (auto answer = Queued(queuedButtons, askedTitles, text)) return *answer;
  return QMessageBox::warning(parent, QStringLiteral("Tessaly"), text,
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                              QMessageBox::Yes);
}

QMessageBox::StandardButton UserPrompts::AskYesNo(QWidget* parent, const QString& text) {
  auto answer = Queued(queuedButtons, askedTitles, text);
  if (!answer) {
    answer = QMessageBox::warning(parent, QStringLiteral("Tessaly"), text,
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  }
  // Both a queued answer and the dialog's answer are reduced to two values: anything but Yes
  // becomes No, so a queued Cancel reads as No.
  return *answer == QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::No;
}

QString UserPrompts::ExistingDirectory(QWidget* parent, const QString& title,
                                       const QString& start) {
  // A queued "" reads as a cancel, like the empty text the dialog returns.
  if (auto answer = Queued(queuedPaths, askedTitles, title)) return *answer;
  return QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
}

QString UserPrompts::OpenFileName(QWidget* parent, const QString& title, const QString& start,
                                  const QString& filter) {
  if (auto answer = Queued(queuedPaths, askedTitles, title)) return *answer;
  return QFileDialog::getOpenFileName(parent, title, start, filter);
}

QString UserPrompts::SaveFileName(QWidget* parent, const QString& title, const QString& start,
                                  const QString& filter) {
  if (auto answer = Queued(queuedPaths, askedTitles, title)) return *answer;
  return QFileDialog::getSaveFileName(parent, title, start, filter);
}

}  // namespace tessaly
