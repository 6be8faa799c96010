/*
 * Sends user notices through a replaceable function held in a function-local static, which starts
 * as a message box. SetNotifier swaps it and returns the previous one, which ScopedNotifier puts
 * back on destruction.
 */
#include "entry/notify.h"

#include <QMessageBox>

namespace tessaly {

namespace {

void ShowMessageBox(QWidget* parent, const QString& title, const QString& text, bool warning) {
  if (warning)
    QMessageBox::warning(parent, title, text);
  else
    QMessageBox::information(parent, title, text);
}

Notifier& CurrentNotifier() {
  static Notifier notifier = ShowMessageBox;
  return notifier;
}

}  // namespace

Notifier SetNotifier(Notifier notifier) {
  Notifier previous = std::move(CurrentNotifier());
  // An empty notifier falls back to message boxes, so Notify always has a callable target.
  CurrentNotifier() = notifier ? std::move(notifier) : Notifier(ShowMessageBox);
  return previous;
}

void Notify(QWidget* parent, const QString& title, const QString& text, bool warning) {
  CurrentNotifier()(parent, title, text, warning);
}

}  // namespace tessaly
