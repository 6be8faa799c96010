// Driving the main window as a user does: commands run through their actions (what a menu
// item, a tool-bar button or a shortcut runs), and modal dialogs answered by a watcher that
// fails the test, instead of hanging it, when another dialog or none shows.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <string>

#include "entry/main_window.h"

namespace tessaly::testing {

// Runs the window's command `name` (mnu..., pop...) as the user would: the command must exist
// and be shown and enabled, as its menu item or button would be.
inline void RunCommand(TfrmMain& window, const char* name) {
  QAction* action = window.MenuItem(name);
  ASSERT_NE(action, nullptr) << "no command " << name;
  EXPECT_TRUE(action->isVisible()) << name << " is not shown";
  ASSERT_TRUE(action->isEnabled()) << name << " is disabled";
  action->trigger();
}

// Answers the next modal dialog once it shows, with `answer` when it is a T, which must
// close it. Another dialog, or none within `waitMs`, fails the test; another dialog is
// closed so the test goes on instead of waiting for a click that never comes.
template <typename T>
void AnswerNextModal(std::function<void(T*)> answer, int waitMs = 10000) {
  auto* poll = new QTimer(qApp);
  auto* started = new QElapsedTimer;
  started->start();
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, started, answer, waitMs] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
      if (started->elapsed() < waitMs) return;
      ADD_FAILURE() << "no " << T::staticMetaObject.className() << " showed within " << waitMs
                    << " ms";
    } else if (auto* expected = qobject_cast<T*>(modal)) {
      answer(expected);
    } else {
      ADD_FAILURE() << "expected a " << T::staticMetaObject.className() << ", but "
                    << modal->metaObject()->className() << " \""
                    << modal->windowTitle().toStdString() << "\" showed";
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
      else
        modal->close();
    }
    poll->stop();
    poll->deleteLater();
    delete started;
  });
  poll->start();
}

}  // namespace tessaly::testing
