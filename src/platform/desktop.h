// The desktop services the program uses, in one place: opening a document or address with
// the desktop's default application, the system beep, the busy cursor.
#pragma once

#include <QString>

namespace tessaly::platform {

// Hands a web address or file:// address to the desktop; false when nothing could open it.
bool OpenAddress(const QString& address);
// Opens a local file with the desktop's default application.
bool OpenFile(const QString& path);
void Beep();

// Makes the core's busy indication (long calculations) show the wait cursor.
void InstallBusyCursor();

}  // namespace tessaly::platform
