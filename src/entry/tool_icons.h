// The tool-bar icons of the main window that the widget style has no standard icon for,
// drawn in code in one plain style (dark outlines, one accent colour per command family).
#pragma once

#include <QIcon>

namespace tessaly {

enum class ToolIcon {
  kPrint,
  kOverride,
  kCancelOverride,
  kExemptions,
  kMasterCreditors,
  kCopyCreditor,
  kPasteCreditor,
  kCutCreditor,
  kGetProperty,
  kExemptProperty,
};

QIcon DrawToolIcon(ToolIcon icon);

}  // namespace tessaly
