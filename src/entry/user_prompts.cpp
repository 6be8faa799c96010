#include "entry/user_prompts.h"

#include <QFileDialog>

namespace tessaly {

UserPrompts& UserPrompts::Instance() {
  static UserPrompts prompts;
  return prompts;
}

void UserPrompts::ClearQueues() {
  queuedButtons.clear();
  queuedPaths.clear();
  askedTitles.clear();
}

QMessageBox::StandardButton UserPrompts::AskSaveChanges(QWidget* parent) {
  const QString text = QStringLiteral("Do You Want To Save Your Changes");
  if (!queuedButtons.empty()) {
    const auto answer = queuedButtons.front();
    queuedButtons.pop_front();
    askedTitles.push_back(text);
    return answer;
  }
  return QMessageBox::warning(parent, QStringLiteral("Tessaly"), text,
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                              QMessageBox::Yes);
}

QMessageBox::StandardButton UserPrompts::AskYesNo(QWidget* parent, const QString& text) {
  if (!queuedButtons.empty()) {
    const auto answer = queuedButtons.front();
    queuedButtons.pop_front();
    askedTitles.push_back(text);
    return answer == QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::No;
  }
  return QMessageBox::warning(parent, QStringLiteral("Tessaly"), text,
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) == QMessageBox::Yes
             ? QMessageBox::Yes
             : QMessageBox::No;
}

QString UserPrompts::ExistingDirectory(QWidget* parent, const QString& title,
                                       const QString& start) {
  if (!queuedPaths.empty()) {
    QString answer = queuedPaths.front();
    queuedPaths.pop_front();
    askedTitles.push_back(title);
    return answer;
  }
  return QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
}

QString UserPrompts::OpenFileName(QWidget* parent, const QString& title, const QString& start,
                                  const QString& filter) {
  if (!queuedPaths.empty()) {
    QString answer = queuedPaths.front();
    queuedPaths.pop_front();
    askedTitles.push_back(title);
    return answer;
  }
  return QFileDialog::getOpenFileName(parent, title, start, filter);
}

QString UserPrompts::SaveFileName(QWidget* parent, const QString& title, const QString& start,
                                  const QString& filter) {
  if (!queuedPaths.empty()) {
    QString answer = queuedPaths.front();
    queuedPaths.pop_front();
    askedTitles.push_back(title);
    return answer;
  }
  return QFileDialog::getSaveFileName(parent, title, start, filter);
}

}  // namespace tessaly
