#include "platform/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include "services/busy_indicator.h"

namespace tessaly::platform {

bool OpenAddress(const QString& address) {
  // A local page is given as "file://" and its path, which may hold "#" or "%".
  const QString local = "file://";
  if (address.startsWith(local)) return OpenFile(address.mid(local.size()));
  return QDesktopServices::openUrl(QUrl(address));
}

bool OpenFile(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void Beep() {
  QApplication::beep();
}

void InstallBusyCursor() {
  SetBusyHook([](bool busy) {
    if (busy) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
  });
}

}  // namespace tessaly::platform
