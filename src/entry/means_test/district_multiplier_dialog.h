// TfrmDistrictMultiplier: chooses the case's Chapter 13 administrative expense multiplier
// from the district list of the means-test folder.
#pragma once

#include <QDialog>

#include "case/answer_store.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tessaly {

class TfrmDistrictMultiplier : public QDialog {
  Q_OBJECT
 public:
  TfrmDistrictMultiplier(const TAnswer& store, QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  QComboBox* cbxDistrict = nullptr;
  QPushButton* cbtnOk = nullptr;
  QPushButton* cbtnCancel = nullptr;
};

// Shows the dialog; on Ok stores the chosen district's index and multiplier in the case and
// returns true (the caller marks the case modified and recalculates). Cancel changes nothing.
bool ChooseDistrictMultiplier(QWidget* parent, TAnswer& store);

}  // namespace tessaly
