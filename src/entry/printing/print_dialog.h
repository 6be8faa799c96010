// TfrmSelectedForms: the print selection. One check box per form in three columns, ticked as
// the case suggests; a form whose print template is not installed shows disabled. Captions
// too long for their column are cut short on screen; the box's context menu shows the whole
// name. The dialog closes with Print/Preview (open the document), Make PDF (convert it and
// open the PDF) or Close (print nothing).
#pragma once

#include <QDialog>
#include <filesystem>
#include <vector>

#include "case/answer_store.h"
#include "output/print_plan.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;

namespace tessaly {

class TfrmSelectedForms : public QDialog {
  Q_OBJECT

 public:
  enum class Outcome { kClose, kPrint, kMakePdf };

  // `pdfAvailable`: whether Make PDF can work (LibreOffice is installed).
  TfrmSelectedForms(const TAnswer& store, const std::filesystem::path& templateFolder,
                    bool pdfAvailable, QWidget* parent = nullptr);

  // How the dialog was closed (kClose until it is).
  Outcome Result() const { return outcome_; }
  // The ticks, one per PrintBoxes() entry.
  const std::vector<bool>& Ticks() const { return plan_.Ticks(); }
  const PrintPlan& Plan() const { return plan_; }

  // The check box of PrintBoxes()[i], or of the key ("101", "Matrix"); null when none.
  QCheckBox* Box(size_t i) const { return i < boxes_.size() ? boxes_[i] : nullptr; }
  QCheckBox* Box(const QString& key) const;
  static QString FullCaption(const QCheckBox* box);

  // The box the context menu reads: the one last entered or right-clicked.
  QCheckBox* ActiveControl() const { return active_; }
  void SetActiveControl(QCheckBox* box) { active_ = box; }
  // Sets popFullName's text to the active box's whole caption (before PopupMenu1 opens).
  void PopupMenu1Popup();

  void ClearAll();
  void CheckAll();

  QTabWidget* PageControl1 = nullptr;
  QLabel* lblHeading = nullptr;
  QLabel* lblNote = nullptr;
  QLabel* lblUnavailable = nullptr;  // shown when some form cannot be printed
  QPushButton* cbtnClearAll = nullptr;
  QPushButton* cbtnMakePdf = nullptr;
  QPushButton* cbtnOk = nullptr;      // "Print/Preview"
  QPushButton* Cancelbtn1 = nullptr;  // "Close"
  QMenu* PopupMenu1 = nullptr;        // on every check box
  QAction* popFullName = nullptr;
  QMenu* PopupMenu2 = nullptr;   // on the tab and the button bar
  QAction* MenuItem1 = nullptr;  // "Check All" (Ctrl+A)

  static constexpr int kColumns = 3;
  // Pixels a column gives its captions: three columns and the frame fit a 1024-pixel screen.
  static constexpr int kColumnWidth = 296;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Finish(Outcome outcome);
  void ShowTicks();

  PrintPlan plan_;
  std::vector<QCheckBox*> boxes_;
  QCheckBox* active_ = nullptr;
  Outcome outcome_ = Outcome::kClose;
};

}  // namespace tessaly
