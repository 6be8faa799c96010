/*
 * Registers the creditor commands with the main window's command registry, and each one, when run,
 * only calls NotAvailable with its own name. Copy, Paste and Cut Creditor share one state
 * function: both fields of their CommandState are true only when a page is on screen, the focused
 * widget is a line edit inside the main form panel, and the field last recorded by Entered starts
 * a block of the current type. Entered must run each time a page control takes the focus, so that
 * those three items are recomputed.
 */
#include "entry/creditors/creditor_commands.h"

#include <QApplication>
#include <QLineEdit>
#include <algorithm>

#include "case/creditor_blocks.h"
#include "entry/control_properties.h"
#include "entry/main_window.h"
#include "entry/tool_icons.h"

namespace tessaly {

namespace {

// Only the first CreditorBlocks entry whose type matches decides the answer. A field of 0 or less
// is never a block start, and a type with no entry gives false.
bool IsBlockStart(int type, int field) {
  for (const CreditorBlocks& blocks : kCreditorBlocks) {
    if (blocks.type != type) continue;
    return field > 0 && std::find(blocks.firstFields.begin(), blocks.firstFields.end(), field) !=
                            blocks.firstFields.end();
  }
  return false;
}

}  // namespace

CreditorCommands::CreditorCommands(TfrmMain& window) : w_(window) {
  CommandRegistry& r = w_.commands;
  // Both CommandState fields get the same value, so the three block items change together.
  auto onBlock = [this] {
    const bool on = OnBlockStart();
    return CommandState{on, on};
  };
  r.Add(
      {"mnuCopyCreditor", "Copy Creditor", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B),
       "Copy the creditor under the cursor", "CopyCreditor", DrawToolIcon(ToolIcon::kCopyCreditor),
       "Copy", "popCopyCreditor", "Copy Creditor"},
      [this] { w_.NotAvailable("Copy Creditor"); }, onBlock);
  r.Add(
      {"mnuPasteCreditor", "Paste Creditor", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P),
       "Paste the copied creditor over the creditor under the cursor", "PasteCreditor",
       DrawToolIcon(ToolIcon::kPasteCreditor), "Paste", "popPasteCreditor", "Paste Creditor"},
      [this] { w_.NotAvailable("Paste Creditor"); }, onBlock);
  r.Add(
      {"mnuCutCreditor", "Cut Creditor", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X),
       "Cut the creditor under the cursor", "CutCreditor", DrawToolIcon(ToolIcon::kCutCreditor),
       "Cut", "popCutCreditor", "Cut Creditor"},
      [this] { w_.NotAvailable("Cut Creditor"); }, onBlock);
  r.Add({"mnuAlphabetizeCreditors",
         "Alphabetize Creditors",
         {},
         "Sort the creditors of a schedule by name"},
        [this] { w_.NotAvailable("Alphabetize Creditors"); });
  r.Add({"mnuMastCredDB", "Show Master Creditor DB", QKeySequence(Qt::CTRL | Qt::Key_D),
         "Master Creditor DB", "MastCredDB", DrawToolIcon(ToolIcon::kMasterCreditors)},
        [this] { w_.NotAvailable("The master creditor database"); });
}

void CreditorCommands::Entered(QWidget* control) {
  // The field is stored before the refresh because the state function reads curField_ through
  // OnBlockStart. Refreshing first would judge the items by the previous field.
  curField_ = TextFieldOf(control);
  for (const char* name : {"mnuCopyCreditor", "mnuPasteCreditor", "mnuCutCreditor"})
    w_.commands.Refresh(name);
}

bool CreditorCommands::OnBlockStart() const {
  if (!w_.PageOnScreen()) return false;
  // The check uses the application's current focus, not the control passed to Entered. If the
  // focus has left the page, the items go off even though curField_ still holds the last field.
  QWidget* focus = QApplication::focusWidget();
  if (!qobject_cast<QLineEdit*>(focus) || !w_.pnlMainForm->isAncestorOf(focus)) return false;
  return IsBlockStart(w_.session.CurType, curField_);
}

}  // namespace tessaly
