// Field editing on the shown page: leaving a field (reformat, store, quick calculation,
// refill), entering one (scrolling it into view, the override items), digit boxes that move
// on after a digit, overrides, Insert Today, and Copy / Paste of a field's text.
#pragma once

class QKeyEvent;
class QWidget;

namespace tessaly {

class TfrmMain;

class EditingCommands {
 public:
  explicit EditingCommands(TfrmMain& window);  // defines the commands

  // The handlers that decoration attaches to a page's controls.
  void ControlChange(QWidget* sender);
  void CalcOnExit(QWidget* sender);
  void ScrollOnEnter(QWidget* sender);
  void EditKeyUp(QWidget* sender, QKeyEvent* event);
  // Override and Cancel Override are one toggle on the focused control (or `sender`).
  void Override(QWidget* sender = nullptr);
  // Which of the override items show, for the focused control (or `sender`).
  void SetOverride(QWidget* sender);

  void InsertToday();
  void Copy();
  void Paste();

 private:
  TfrmMain& w_;
  bool calcOnExitRunning_ = false;  // CalcOnExit's re-entry guard
  bool showOverride_ = false;
  bool showCancel_ = false;
};

}  // namespace tessaly
