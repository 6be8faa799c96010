/*
 * Binds a built page's widgets to the answer store. Decorate walks the container tree once and
 * attaches the window's hooks. It uses one shared event filter plus signal connections, each
 * holding a shared copy of the hooks, so they outlive the caller's PageHooks. Answer2Components
 * and Components2Answers walk the same tree recursively and map each tagged widget's Tag to a
 * field of page (CurType, CurPage). A global depth counter is raised while filling. The change
 * notifications and the check-one handler read it, so values set by filling report no change and
 * clear no ticked box.
 */
#include "entry/page_binding.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "calc/conversions.h"
#include "entry/control_properties.h"
#include "entry/override_style.h"
#include "entry/page_builder.h"
#include "screens/field_display.h"
#include "services/show_error.h"

namespace tessaly {

namespace {

// Marks a widget already handled, so running Decorate again over the same container adds no second
// connection or event filter to it.
constexpr char kDecoratedProperty[] = "decorated";
// Set only on overridable edits; the event filter turns a double click into OverrideClick just for
// widgets carrying it.
constexpr char kOverrideOnDoubleClickProperty[] = "overrideOnDoubleClick";

// Raised and lowered only by Answer2Components; FillingControls reports true while it is above
// zero.
int g_fillDepth = 0;

// A widget counts as bound when it carries the Tag property at all, so a Tag of 0 still counts.
bool HasTag(const QObject* control) {
  return control->property(kTagProperty).isValid();
}

std::string Utf8(const QString& text) {
  return text.toStdString();
}

// The plain text edit's line breaks are "\n"; the answers' are CR LF.
QString MemoShown(const std::string& stored) {
  // Example: a stored value that unpacks to "a\r\nb" shows as "a\nb".
  QString text = QString::fromStdString(UnpackLineBreaks(stored));
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return text;
}

// Every break is turned into LF first and then into CR LF, so "a\nb", "a\r\nb" and "a\rb" all
// store alike. Replacing CR LF before lone CR keeps "\r\n" from becoming two breaks.
std::string MemoStored(QString shown) {
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  shown.replace(QLatin1String("\n"), QLatin1String("\r\n"));
  return PackLineBreaks(Utf8(shown));
}

// ---- decoration

// Entering, leaving, key release and double click of the decorated controls.
class ControlEvents : public QObject {
 public:
  ControlEvents(QObject* parent, std::shared_ptr<const PageHooks> hooks)
      : QObject(parent), hooks_(std::move(hooks)) {}

  // Only observes: it returns false for every event, so each control still handles the event
  // itself. The cast holds because the filter is installed on widgets only.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* control = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::FocusIn:
        if (hooks_->ScrollOnEnter) hooks_->ScrollOnEnter(control);
        break;
      case QEvent::FocusOut:
        // A multi-line field runs no calculation when it is left.
        if (hooks_->CalcOnExit && !qobject_cast<QPlainTextEdit*>(control))
          hooks_->CalcOnExit(control);
        break;
      // Of the watched controls, only single-line edits pass key releases to EditKeyUp; check
      // boxes, radios and memos do not.
      case QEvent::KeyRelease:
        if (hooks_->EditKeyUp && qobject_cast<QLineEdit*>(control))
          hooks_->EditKeyUp(control, static_cast<QKeyEvent*>(event));
        break;
      case QEvent::MouseButtonDblClick:
        if (hooks_->OverrideClick && control->property(kOverrideOnDoubleClickProperty).toBool())
          hooks_->OverrideClick(control);
        break;
      default:
        break;
    }
    return false;
  }

  const PageHooks& hooks() const { return *hooks_; }

 private:
  std::shared_ptr<const PageHooks> hooks_;
};

// Without a ContextMenu hook the control keeps its default menu policy. The lambda keeps its own
// reference to the shared hooks and maps the click point to screen coordinates.
void AttachContextMenu(QWidget* control, const std::shared_ptr<const PageHooks>& hooks) {
  if (!hooks->ContextMenu) return;
  control->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(control, &QWidget::customContextMenuRequested, control,
                   [control, hooks](const QPoint& pos) {
                     hooks->ContextMenu(control, control->mapToGlobal(pos));
                   });
}

// Changes made while filling are dropped, so showing a page never reports a change through this
// path.
void NotifyChange(const std::shared_ptr<const PageHooks>& hooks, QWidget* control) {
  if (hooks->ControlChange && !FillingControls()) hooks->ControlChange(control);
}

// Labels only get word wrap and, with a positive shrinkAmount, a smaller font. Example: a 9 pt
// label with shrinkAmount 2 becomes 7 pt, and a 5 pt one stops at 4 pt. A font sized in pixels has
// no positive point size and is left alone.
void DecorateControl(QWidget* control, ControlEvents* events,
                     const std::shared_ptr<const PageHooks>& hooks) {
  if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setWordWrap(true);
    QFont font = label->font();
    if (hooks->shrinkAmount > 0 && font.pointSizeF() > 0) {
      font.setPointSizeF(std::max(4.0, font.pointSizeF() - hooks->shrinkAmount));
      label->setFont(font);
    }
    return;
  }
  if (!HasTag(control)) return;  // buttons inside help fields, scroll bars, ...
  AttachContextMenu(control, hooks);

  if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
    // Both kinds are QAbstractButton, so the static cast holds.
    auto* button = static_cast<QAbstractButton*>(control);
    if (QButtonGroup* group = button->group(); group && group->property(kCheckOneProperty).toBool())
      // "Check one": ticking a box clears the others of its group. Filling shows the answers
      // as stored, even two ticks of one group.
      QObject::connect(button, &QAbstractButton::toggled, button, [group, button](bool checked) {
        if (!checked || FillingControls()) return;
        for (QAbstractButton* other : group->buttons())
          if (other != button) other->setChecked(false);
      });
    // Every toggle reports a change outside filling, including a box cleared by the check-one
    // lambda above.
    QObject::connect(button, &QAbstractButton::toggled, button,
                     [hooks, button] { NotifyChange(hooks, button); });
    control->installEventFilter(events);
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo,
                     [hooks, memo] { NotifyChange(hooks, memo); });
    control->installEventFilter(events);
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    // A field whose object name contains "help" in any case gets its direct child buttons wired to
    // CalloutDispatch, or to ToggleCallouts when that hook is empty.
    if (edit->objectName().contains(QLatin1String("help"), Qt::CaseInsensitive)) {
      for (QAbstractButton* button :
           edit->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        QObject::connect(button, &QAbstractButton::clicked, button, [hooks, button] {
          if (hooks->CalloutDispatch) {
            hooks->CalloutDispatch(button);
          } else {
            ToggleCallouts(button);
          }
        });
      }
    }
    // Typing only: a command that sets the text (paste, today's date) marks the change itself,
    // and reformatting a field when it is left is no change of the case.
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [hooks, edit] { NotifyChange(hooks, edit); });
    // An overridable edit starts read-only and answers a double click with OverrideClick;
    // SetEditOverrideLook makes it editable once its field is overridden.
    if (StyleIs(edit, "EditOverrideable")) {
      edit->setProperty(kOverrideOnDoubleClickProperty, true);
      edit->setReadOnly(true);
    }
    control->installEventFilter(events);
  }
}

// A child's own children are visited before the child's decorated mark is checked, so widgets
// nested inside it are still reached when it was decorated before.
void DecorateChildren(QWidget* container, ControlEvents* events,
                      const std::shared_ptr<const PageHooks>& hooks) {
  for (QObject* child : container->children()) {
    if (!child->isWidgetType()) continue;
    auto* control = static_cast<QWidget*>(child);
    if (!control->children().isEmpty()) DecorateChildren(control, events, hooks);
    if (control->property(kDecoratedProperty).toBool()) continue;
    control->setProperty(kDecoratedProperty, true);
    DecorateControl(control, events, hooks);
  }
}

// ---- filling and storing

// Check boxes and radio buttons of a group are filled one by one, so a group may have to
// show every button cleared: its exclusivity is lifted while a button is set.
void SetChecked(QAbstractButton* button, bool checked) {
  // An unchanged button is skipped, so no toggled signal fires for it.
  if (button->isChecked() == checked) return;
  QButtonGroup* group = button->group();
  const bool exclusive = group && group->exclusive();
  if (exclusive) group->setExclusive(false);
  button->setChecked(checked);
  if (exclusive) group->setExclusive(true);
}

// The Tag is decoded per kind. Example: an edit with Tag 2014 is kind 2 showing field 14. A check
// box with Tag 1014 is the estimate box of field 14. Check boxes with Tag 2000 or above are
// skipped.
void FillControl(QWidget* control, const TAnswer& store, int type, int cont) {
  if (!HasTag(control)) return;
  const int tag = ControlTag(control);
  if (auto* label = qobject_cast<QLabel*>(control)) {
    // An output label fills even when bound to field 0, while a plain caption with Tag 0 keeps its
    // text.
    if (tag != 0 || label->property(kOutputProperty).toBool()) {
      const QString text = QString::fromStdString(store.Get(type, cont, tag));
      if (label->text() != text) label->setText(text);
    }
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    const int kind = tag / 1000;
    const int field = tag % 1000;
    // Tags whose kind lies outside the edit kinds leave the edit untouched.
    if (kind < kEditText || kind > kEditCount) return;
    const QString text =
        QString::fromStdString(DisplayText(kind, store.Get(type, cont, field), type));
    // Comparing first leaves an unchanged edit's cursor and undo history as they are.
    if (edit->text() != text) edit->setText(text);
    if (IsOverridableEdit(edit)) SetEditOverrideLook(edit, store.OvRide(type, cont, field));
  } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
    SetChecked(radio, store.Get(type, cont, tag) == "X");
  } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
    const bool estimate = tag >= 1000;
    if (tag >= 2000) return;
    const int field = estimate ? tag - 1000 : tag;
    const bool checked = store.Get(type, cont, field) == "X";
    SetChecked(box, checked);
    if (estimate) box->setText(checked ? QStringLiteral("EST") : QString());
    // The override flag is the box's field's (an estimate box's Tag is not a field number).
    if (IsOverridableCheck(box)) SetCheckOverrideLook(box, store.OvRide(type, cont, field));
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
    const QString text = MemoShown(store.Get(type, cont, tag));
    if (memo->toPlainText() != text) memo->setPlainText(text);
  }
}

// An exception stops only this container's loop. The enclosing call's loop sees a normal return
// and goes on with the next sibling.
void FillChildren(QWidget* container, const TAnswer& store, int type, int cont) {
  try {
    for (QObject* child : container->children()) {
      if (!child->isWidgetType()) continue;
      auto* control = static_cast<QWidget*>(child);
      FillControl(control, store, type, cont);
      if (!control->children().isEmpty()) FillChildren(control, store, type, cont);
    }
  } catch (const std::exception&) {
    ShowError(ErrorCode::kPageNotFilled, "Answer2Components");
  }
}

// Writes a field only when its text changes, so storing an untouched page allocates nothing.
void Store(TAnswer& store, int type, int cont, int field, std::string text) {
  if (store.Get(type, cont, field) != text) store.Set(type, cont, field, std::move(text));
}

// Mirrors FillControl's Tag decoding, but labels are never written and override flags are left
// alone. A radio or check box writes "X" or an empty string; e.g. an estimate box with Tag 1014
// writes field 14.
void StoreControl(QWidget* control, TAnswer& store, int type, int cont) {
  if (!HasTag(control)) return;
  const int tag = ControlTag(control);
  if (qobject_cast<QLabel*>(control)) return;  // output only
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    const int kind = tag / 1000;
    if (kind < kEditText || kind > kEditCount) return;
    Store(store, type, cont, tag % 1000, StoredText(kind, Utf8(edit->text())));
  } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
    Store(store, type, cont, tag, radio->isChecked() ? "X" : "");
  } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
    if (tag >= 2000) return;
    Store(store, type, cont, tag >= 1000 ? tag - 1000 : tag, box->isChecked() ? "X" : "");
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
    Store(store, type, cont, tag, MemoStored(memo->toPlainText()));
  }
}

void StoreChildren(QWidget* container, TAnswer& store, int type, int cont) {
  try {
    for (QObject* child : container->children()) {
      if (!child->isWidgetType()) continue;
      auto* control = static_cast<QWidget*>(child);
      StoreControl(control, store, type, cont);
      if (!control->children().isEmpty()) StoreChildren(control, store, type, cont);
    }
  } catch (const std::exception&) {
    ShowError(ErrorCode::kPageNotStored, "Components2Answers");
  }
}

// Labels never receive the focus here; only edits, buttons and memos are candidates.
bool TakesFocus(const QWidget* control) {
  return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractButton*>(control) ||
         qobject_cast<const QPlainTextEdit*>(control);
}

}  // namespace

void Decorate(QWidget* container, const PageHooks& hooks) {
  // Each call makes a new filter and a new copy of the hooks. Controls decorated earlier keep the
  // filter and hooks they were given then.
  auto shared = std::make_shared<const PageHooks>(hooks);
  auto* events = new ControlEvents(container, shared);
  DecorateChildren(container, events, shared);
}

bool FillingControls() {
  return g_fillDepth > 0;
}

void Answer2Components(QWidget* container, CaseSession& session) {
  if (!session.store) return;
  // The destructor restores Modified and lowers the depth on any exit from this function,
  // including an exception that escapes FillChildren.
  struct Guard {
    CaseSession& session;
    bool modified;
    ~Guard() {
      session.Modified = modified;
      --g_fillDepth;
    }
  } guard{session, session.Modified};
  ++g_fillDepth;
  FillChildren(container, *session.store, session.CurType, session.CurPage);
}

void Components2Answers(QWidget* container, CaseSession& session) {
  // Without a store this does nothing, as filling does.
  if (!session.store) return;
  StoreChildren(container, *session.store, session.CurType, session.CurPage);
}

void SetEditOverrideLook(QLineEdit* edit, bool overridden) {
  edit->setReadOnly(!overridden);
  SetStyleName(edit,
               overridden ? QStringLiteral("EditOverridden") : QStringLiteral("EditOverrideable"));
}

void SetCheckOverrideLook(QAbstractButton* box, bool overridden) {
  SetStyleName(box, overridden ? QStringLiteral("CheckBoxOverridden")
                               : QStringLiteral("CheckBoxOverrideable"));
}

// Depth first: a match inside a control wins over the control itself, and earlier children win
// over later ones.
QWidget* FindFocusControl(QWidget* container, int tag) {
  for (QObject* child : container->children()) {
    if (!child->isWidgetType()) continue;
    auto* control = static_cast<QWidget*>(child);
    if (QWidget* inner = FindFocusControl(control, tag)) return inner;
    if (HasTag(control) && ControlTag(control) == tag && TakesFocus(control)) return control;
  }
  return nullptr;
}

bool Focus(QWidget* container, int tag) {
  // A negative tag, such as -1 for none, returns false without searching.
  if (tag < 0) return false;
  QWidget* control = FindFocusControl(container, tag);
  if (!control) return false;
  control->setFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace tessaly
