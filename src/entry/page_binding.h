// Binding a page's controls to the fields of the page on screen, Page[CurType][CurPage]:
// decoration attaches the window's handlers, Answer2Components fills the controls from the
// answers, Components2Answers stores them back. A control is bound by its "Tag" property:
//
//   QLabel           Tag f            shows field f, never stored (Tag 0: fixed text, unless
//                                    the builder marked it an output label of field 0)
//   QLineEdit        Tag k*1000 + f   kind k 1..5 (text, amount, percentage, whole, count)
//   QCheckBox        Tag f < 1000     checked when the field is "X"
//   QCheckBox        Tag 1000 + f     estimate box: the same, caption "EST" while checked
//   QRadioButton     Tag f            checked when the field is "X"
//   QPlainTextEdit   Tag f            lines stored joined by " | "
#pragma once

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPoint>
#include <QWidget>
#include <functional>

#include "case/case_session.h"

namespace tessaly {

// The main window's handlers that decoration attaches to the controls. Empty ones are not
// attached; an empty CalloutDispatch leaves help buttons to ToggleCallouts.
struct PageHooks {
  std::function<void(QWidget* sender)> ControlChange;  // a bound control's value changed
  std::function<void(QWidget* sender)> CalcOnExit;     // leaving an edit, check box or radio
  std::function<void(QWidget* sender)> ScrollOnEnter;  // entering a bound control
  std::function<void(QWidget* sender, QKeyEvent* event)> EditKeyUp;  // key released in an edit
  std::function<void(QWidget* sender)> OverrideClick;  // double click on an overridable edit
  std::function<void(QAbstractButton* helpButton)> CalloutDispatch;  // a help button clicked
  std::function<void(QWidget* sender, const QPoint& globalPos)> ContextMenu;  // the page menu
  double shrinkAmount = 0;  // points taken off every label's font size (Shrink Font Amount)
};

// Prepares every control below the container: word wrap of labels and multi-line fields,
// the handlers, read-only overridable fields. A control is decorated once however often
// this runs.
void Decorate(QWidget* container, const PageHooks& hooks);

// Fills every bound control below the container from the page on screen; the session's
// Modified mark is the same afterwards. A failure is reported as 1401 and stops the pass over
// the container where it happened; the passes over the containers around it go on.
void Answer2Components(QWidget* container, CaseSession& session);

// Stores every bound control below the container into the page on screen (override flags are
// left alone). A failure is reported as 1402, with the same scope as above.
void Components2Answers(QWidget* container, CaseSession& session);

// True while Answer2Components runs: value changes then come from filling, not from the user.
bool FillingControls();

// The override looks. An overridable edit field: overridden → editable, red, style
// "EditOverridden"; not → read-only, black, "EditOverrideable". A check box takes
// "CheckBoxOverridden" or "CheckBoxOverrideable".
void SetEditOverrideLook(QLineEdit* edit, bool overridden);
void SetCheckOverrideLook(QAbstractButton* box, bool overridden);

// The first control with the Tag among edit fields, radio buttons, check boxes, buttons and
// multi-line fields, searching each control's children before the control itself; or null.
QWidget* FindFocusControl(QWidget* container, int tag);

// Gives the focus to FindFocusControl(container, tag); false when there is none (tag -1).
bool Focus(QWidget* container, int tag);

}  // namespace tessaly
