// The dynamic properties that the page builder puts on every control of a page and that the
// binding, the override commands and the style sheet read back. A control is bound to its
// field by the "Tag" property alone (kind * 1000 + field for edit fields, 1000 + field for
// estimate boxes, the field for every other bound control, 0 for fixed text).
#pragma once

#include <QLatin1String>
#include <QVariant>
#include <QWidget>

namespace tessaly {

inline constexpr char kTagProperty[] = "Tag";              // int
inline constexpr char kStyleNameProperty[] = "styleName";  // "EditOverrideable", ...
inline constexpr char kEditKindProperty[] = "editKind";    // int 1..5 on edit fields
// True on output labels: they show their field even when it is field 0 (Tag 0), which a
// fixed text label also has.
inline constexpr char kOutputProperty[] = "output";

// The Tag of a control, 0 when it has none.
inline int ControlTag(const QObject* control) {
  return control->property(kTagProperty).toInt();
}

// The field a text field is bound to (its Tag modulo 1000); 0 for any other control.
inline int TextFieldOf(const QWidget* control) {
  return control && control->inherits("QLineEdit") ? ControlTag(control) % 1000 : 0;
}

// The override style of a control ("" when it has none).
inline QString ControlStyleName(const QObject* control) {
  return control->property(kStyleNameProperty).toString();
}

// Whether the control's style name is `name` (letter case ignored).
inline bool StyleIs(const QObject* control, const char* name) {
  return ControlStyleName(control).compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Whether an edit field or a check box can be overridden (whether or not it is now).
inline bool IsOverridableEdit(const QObject* edit) {
  return StyleIs(edit, "EditOverrideable") || StyleIs(edit, "EditOverridden");
}
inline bool IsOverridableCheck(const QObject* box) {
  return StyleIs(box, "CheckBoxOverrideable") || StyleIs(box, "CheckBoxOverridden");
}

}  // namespace tessaly
