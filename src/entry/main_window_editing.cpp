// Field editing on the shown page: leaving a field (reformat, store, quick calculation,
// refill), entering one (scrolling it into view, the override items), digit boxes that move
// on after a digit, overrides, Insert Today, and Copy / Paste of a field's text.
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

#include "entry/control_properties.h"
#include "entry/main_window.h"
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

bool TfrmMain::PageOnScreen() const {
  // A hidden panel is either being rebuilt for another page (CurType already names it) or
  // was put away by Close: its controls are not to be stored.
  return session.store && session.CurType != -1 && pnlMainForm->isVisibleTo(this);
}

void TfrmMain::StoreShownPage() {
  if (PageOnScreen()) Components2Answers(pnlMainForm, session);
}

void TfrmMain::CommitEdit() {
  QWidget* focus = QApplication::focusWidget();
  if (focus && pnlMainForm->isAncestorOf(focus)) CalcOnExit(focus);
}

void TfrmMain::CalcOnExit(QWidget* sender) {
  if (calcOnExitRunning_ || !sender || !PageOnScreen() || !pnlMainForm->isAncestorOf(sender))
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
  Components2Answers(pnlMainForm, session);
  session.store->QuikCalc(session.CurType);
  Answer2Components(pnlMainForm, session);
}

void TfrmMain::ScrollOnEnter(QWidget* sender) {
  if (!sender) return;
  // Of the menu items only the override pair depends on the focused field; the rest follow
  // page changes and commands.
  SetOverride(sender);
  // The creditor and property commands learn about the control here once they exist.
  if (QWidget* content = VertScrollBox1->widget(); content && content->isAncestorOf(sender)) {
    QScrollBar* bar = VertScrollBox1->verticalScrollBar();
    const int top = sender->mapTo(content, QPoint(0, 0)).y();
    const int bottom = top + sender->height();
    const int offset = bar->value();
    const int visible = VertScrollBox1->viewport()->height();
    // A control that is not wholly in view comes to the middle of the page area.
    if (top < offset || bottom > offset + visible) bar->setValue(top - visible / 2);
  }
}

void TfrmMain::EditKeyUp(QWidget* sender, QKeyEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(sender);
  if (!edit || !event || session.CurType == -1) return;
  const QString typed = event->text();
  if (typed.size() != 1 || typed[0] < QLatin1Char('0') || typed[0] > QLatin1Char('9')) return;
  if (!IsDigitBox(session.CurType, ControlTag(edit) % 1000)) return;
  if (QApplication::focusWidget() != edit) return;
  SendTab();
}

void TfrmMain::SetOverride(QWidget* sender) {
  QWidget* active = QApplication::focusWidget();
  if (!active || !pnlMainForm->isAncestorOf(active)) active = sender;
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
  for (const char* name : {"cbtnOverride", "cbtnSmlOverride"})
    if (QAbstractButton* b = Button(name)) b->setVisible(showOverride);
  for (const char* name : {"cbtnCancelOverride", "cbtnSmlCancelOverride"})
    if (QAbstractButton* b = Button(name)) b->setVisible(showCancel);
  for (const char* name : {"mnuOverride", "popOverride"})
    if (QAction* a = MenuItem(name)) a->setVisible(showOverride);
  for (const char* name : {"mnuCancelOverride", "popDontOverride"})
    if (QAction* a = MenuItem(name)) a->setVisible(showCancel);
}

void TfrmMain::OverrideClick(QWidget* sender) {
  QWidget* control = sender;
  if (!control || !pnlMainForm->isAncestorOf(control)) control = QApplication::focusWidget();
  if (!control || !PageOnScreen() || !pnlMainForm->isAncestorOf(control)) return;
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
  Components2Answers(pnlMainForm, session);
  session.store->SetOvRide(session.CurType, session.CurPage, field, overridden);
  CompleteCalc();
  session.Modified = true;
  UpdateMenuItems();
}

void TfrmMain::CancelOverrideClick(QWidget* sender) {
  // One toggle: which of the two items shows decides what the user sees.
  OverrideClick(sender);
}

void TfrmMain::CompleteCalc() {
  if (!PageOnScreen()) return;
  CalculateAndShow(true);
  UpdateMenuItems();
}

void TfrmMain::Inserttoday() {
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (!edit || edit->isReadOnly() || !pnlMainForm->isAncestorOf(edit)) return;
  const QDate today = QDate::currentDate();
  ReplaceText(edit, QString::fromStdString(DateText(today.year(), today.month(), today.day())));
  ControlChange(edit);
}

void TfrmMain::CopyOnClick() {
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (edit && clipboard) clipboard->setText(edit->text());
}

void TfrmMain::PasteOnClick() {
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!edit || !clipboard || edit->isReadOnly()) return;
  // A field holds one line: line breaks of the copied text become blanks.
  QString text = clipboard->text();
  text.replace(QLatin1String("\r\n"), QLatin1String(" "));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  ReplaceText(edit, text);
  if (pnlMainForm->isAncestorOf(edit)) ControlChange(edit);
}

}  // namespace tessaly
