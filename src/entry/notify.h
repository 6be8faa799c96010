// How the program tells the user something that is not an error (nothing to print, a PDF
// saved but not shown, a help page no browser could show). Tests install a notifier of
// their own instead of meeting a message box.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tessaly {

using Notifier =
    std::function<void(QWidget* parent, const QString& title, const QString& text, bool warning)>;

// Installs a notifier and returns the previous one; an empty notifier restores message boxes.
Notifier SetNotifier(Notifier notifier);
// `warning` selects the warning icon.
void Notify(QWidget* parent, const QString& title, const QString& text, bool warning = false);

class ScopedNotifier {
 public:
  explicit ScopedNotifier(Notifier notifier) : previous_(SetNotifier(std::move(notifier))) {}
  ~ScopedNotifier() { SetNotifier(std::move(previous_)); }
  ScopedNotifier(const ScopedNotifier&) = delete;
  ScopedNotifier& operator=(const ScopedNotifier&) = delete;

 private:
  Notifier previous_;
};

}  // namespace tessaly
