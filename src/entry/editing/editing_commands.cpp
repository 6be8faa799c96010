#include "entry/editing/editing_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "calc/calc_driver.h"
#include "calc/override_groups.h"
#include "entry/control_properties.h"
#include "entry/creditors/creditor_commands.h"
#include "entry/main_window.h"
#include "entry/property/property_commands.h"
#include "entry/tool_icons.h"
#include "screens/field_editing.h"
#include "screens/screen_model.h"

namespace tessaly {

namespace {

// Clears the flag when the run ends, however it ends.
class ReentryGuard {
 public:
  explicit ReentryGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~ReentryGuard() { flag_ = false; }
  ReentryGuard(const ReentryGuard&) = delete;
  ReentryGuard& operator=(const ReentryGuard&) = delete;

 private:
  bool& flag_;
};

// Replaces the whole text the way typing does, so Undo brings the old text back.
void ReplaceText(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  edit->insert(text);
}

}  // namespace

EditingCommands::EditingCommands(TfrmMain& window) : w_(window) {
  CommandRegistry& r = w_.commands;
  r.Add(
      {"mnuOverride", "&Override", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V),
       "Override the calculated field", "Override", DrawToolIcon(ToolIcon::kOverride), "Ovride",
       "popOverride", "Override"},
      [this] { Override(); },
      [this] {
        return CommandState{showOverride_, true};
      });
  r.Add(
      {"mnuCancelOverride", "&Cancel Override", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_U),
       "Cancel the override", "CancelOverride", DrawToolIcon(ToolIcon::kCancelOverride), "Cancel",
       "popDontOverride", "Cancel Override"},
      [this] { Override(); },
      [this] {
        return CommandState{showCancel_, true};
      });
  r.Add({"mnuInsertToday", "Insert Today", QKeySequence(Qt::CTRL | Qt::Key_T),
         "Put today's date into the field"},
        [this] { InsertToday(); });
  r.Add({"popCopy", "Copy"}, [this] { Copy(); });
  r.Add({"popPaste", "Paste"}, [this] { Paste(); });
}

void EditingCommands::CalcOnExit(QWidget* sender) {
  if (calcOnExitRunning_ || !sender || !w_.PageOnScreen() || !w_.pnlMainForm->isAncestorOf(sender))
    return;
  const ReentryGuard guard(calcOnExitRunning_);
  if (auto* edit = qobject_cast<QLineEdit*>(sender)) {
    const int kind = ControlTag(edit) / 1000;
    if (kind == kEditPercent || kind == kEditWhole || kind == kEditCount) {
      const QString shown =
          QString::fromStdString(ReformatOnExit(kind, edit->text().toStdString())).trimmed();
      if (shown != edit->text()) edit->setText(shown);
    }
  }
  Components2Answers(w_.pnlMainForm, w_.session);
  QuikCalc(*w_.session.store, w_.session.CurType);
  Answer2Components(w_.pnlMainForm, w_.session);
}

void EditingCommands::ScrollOnEnter(QWidget* sender) {
  if (!sender) return;
  // Of the menu items only the override pair depends on the focused field; the rest follow
  // page changes and commands.
  SetOverride(sender);
  // The creditor and property commands apply to some fields only.
  w_.creditors->Entered(sender);
  w_.property->Entered(sender);
  if (QWidget* content = w_.VertScrollBox1->widget(); content && content->isAncestorOf(sender)) {
    QScrollBar* bar = w_.VertScrollBox1->verticalScrollBar();
    const int top = sender->mapTo(content, QPoint(0, 0)).y();
    const int bottom = top + sender->height();
    const int offset = bar->value();
    const int visible = w_.VertScrollBox1->viewport()->height();
    // A control that is not wholly in view comes to the middle of the page area.
    if (top < offset || bottom > offset + visible) bar->setValue(top - visible / 2);
  }
}

void EditingCommands::EditKeyUp(QWidget* sender, QKeyEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(sender);
  if (!edit || !event || w_.session.CurType == -1) return;
  const QString typed = event->text();
  if (typed.size() != 1 || typed[0] < QLatin1Char('0') || typed[0] > QLatin1Char('9')) return;
  if (!IsDigitBox(w_.session.CurType, ControlTag(edit) % 1000)) return;
  if (QApplication::focusWidget() != edit) return;
  w_.SendTab();
}

void EditingCommands::SetOverride(QWidget* sender) {
  QWidget* active = QApplication::focusWidget();
  if (!active || !w_.pnlMainForm->isAncestorOf(active)) active = sender;
  bool showOverride = false;
  bool showCancel = false;
  if (auto* edit = qobject_cast<QLineEdit*>(active); edit && IsOverridableEdit(edit)) {
    showOverride = edit->isReadOnly();
    showCancel = !edit->isReadOnly();
  } else if (auto* box = qobject_cast<QCheckBox*>(active); box && IsOverridableCheck(box)) {
    showOverride = StyleIs(box, "CheckBoxOverrideable");
    showCancel = !showOverride;
  }
  // Only an overridable field offers the command, so neither item can act on anything else.
  showOverride_ = showOverride;
  showCancel_ = showCancel;
  w_.commands.Refresh("mnuOverride");
  w_.commands.Refresh("mnuCancelOverride");
}

void EditingCommands::Override(QWidget* sender) {
  QWidget* control = sender;
  if (!control || !w_.pnlMainForm->isAncestorOf(control)) control = QApplication::focusWidget();
  if (!control || !w_.PageOnScreen() || !w_.pnlMainForm->isAncestorOf(control)) return;
  int field = -1;
  bool overridden = false;
  if (auto* edit = qobject_cast<QLineEdit*>(control); edit && IsOverridableEdit(edit)) {
    overridden = !StyleIs(edit, "EditOverridden");
    SetEditOverrideLook(edit, overridden);
    field = ControlTag(edit) % 1000;
  } else if (auto* box = qobject_cast<QCheckBox*>(control); box && IsOverridableCheck(box)) {
    overridden = !StyleIs(box, "CheckBoxOverridden");
    SetCheckOverrideLook(box, overridden);
    const int tag = ControlTag(box);
    field = tag >= 1000 ? tag - 1000 : tag;
  } else {
    return;
  }
  // The field on screen goes to the store first, so a typed value is what an override keeps.
  Components2Answers(w_.pnlMainForm, w_.session);
  // A field of a group that the calculation computes as one takes the group with it.
  const auto group = OverrideGroupOf(w_.session.CurType, field);
  if (group.empty())
    w_.session.store->SetOvRide(w_.session.CurType, w_.session.CurPage, field, overridden);
  else
    SetGroupOverride(*w_.session.store, w_.session.CurType, w_.session.CurPage, group, overridden);
  w_.CompleteCalc();
  w_.session.Modified = true;
  w_.UpdateMenuItems();
}

void EditingCommands::ControlChange(QWidget* sender) {
  if (FillingControls()) return;
  w_.session.Modified = true;
  w_.setWindowModified(true);
  // A box of a group the calculation computes as one (the petition's estimates), ticked or
  // unticked by the user: the group becomes the user's, so the next calculation keeps it.
  auto* box = qobject_cast<QCheckBox*>(sender);
  if (!box || !IsOverridableCheck(box) || !w_.PageOnScreen()) return;
  const auto group = OverrideGroupOf(w_.session.CurType, ControlTag(box) % 1000);
  if (group.empty() ||
      GroupOverridden(*w_.session.store, w_.session.CurType, w_.session.CurPage, group))
    return;
  SetGroupOverride(*w_.session.store, w_.session.CurType, w_.session.CurPage, group, true);
  for (QCheckBox* other : w_.pnlMainForm->findChildren<QCheckBox*>()) {
    const int field = ControlTag(other) % 1000;
    if (IsOverridableCheck(other) && std::find(group.begin(), group.end(), field) != group.end())
      SetCheckOverrideLook(other, true);
  }
  SetOverride(box);
}

void EditingCommands::InsertToday() {
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (!edit || edit->isReadOnly() || !w_.pnlMainForm->isAncestorOf(edit)) return;
  const QDate today = QDate::currentDate();
  ReplaceText(edit, QString::fromStdString(DateText(today.year(), today.month(), today.day())));
  ControlChange(edit);
}

void EditingCommands::Copy() {
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (edit && clipboard) clipboard->setText(edit->text());
}

void EditingCommands::Paste() {
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!edit || !clipboard || edit->isReadOnly()) return;
  // A field holds one line: line breaks of the copied text become blanks.
  QString text = clipboard->text();
  text.replace(QLatin1String("\r\n"), QLatin1String(" "));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  ReplaceText(edit, text);
  if (w_.pnlMainForm->isAncestorOf(edit)) ControlChange(edit);
}

}  // namespace tessaly
