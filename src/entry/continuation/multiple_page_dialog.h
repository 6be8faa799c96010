// TfrmMultiple: the page-choice dialog of a continuation page type. It lists the type's pages
// in use by the texts the form tree's continuation items use (the printed page number and the
// page's first entry); Ok takes the selected page, Cancel nothing.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace tessaly {

class TAnswer;

class TfrmMultiple : public QDialog {
  Q_OBJECT
 public:
  // Lists pages 1 .. PgCt[continuationType] of the store; the first one is selected.
  TfrmMultiple(const TAnswer& store, int continuationType, QWidget* parent = nullptr);

  // The selected page (1 .. MaxForms), 0 when the list is empty.
  int ChosenPage() const;

  QLabel* Label1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QPushButton* cbtnOk = nullptr;
  QPushButton* cbtnCancel = nullptr;
  int TheTag = 0;    // the continuation page type
  int MaxForms = 0;  // the number of pages listed
};

}  // namespace tessaly
