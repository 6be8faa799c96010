/*
 * Builds the district-multiplier dialog: a combo box filled from DistrictMultiplierChoices and
 * preselected by DistrictChoiceOfCase, above an Ok/Cancel row. ChooseDistrictMultiplier runs it
 * modally and, on Ok, passes the combo's index to PickDistrictMultiplier to store the choice in
 * the case.
 */
#include "entry/means_test/district_multiplier_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/district_multipliers.h"
#include "entry/dialog_buttons.h"

namespace tessaly {

TfrmDistrictMultiplier::TfrmDistrictMultiplier(const TAnswer& store, QWidget* parent)
    : QDialog(parent) {
  setObjectName("frmDistrictMultiplier");
  setWindowTitle("Multiple Page Dialog");
  Label1 = new QLabel(
      "Select the appropriate district multiplier to be applied to this debtor's file.", this);
  Label1->setWordWrap(true);
  cbxDistrict = new QComboBox(this);
  cbxDistrict->setObjectName("cbxDistrict");
  cbxDistrict->setMinimumWidth(420);
  const std::vector<std::string> choices = DistrictMultiplierChoices();
  // The combo's row indexes match the positions in choices, which is what DistrictChoiceOfCase and
  // PickDistrictMultiplier are given.
  for (const std::string& line : choices) cbxDistrict->addItem(QString::fromStdString(line));
  // The case's own line, else the line of the petition's district.
  if (const int line = DistrictChoiceOfCase(store, choices); line >= 0)
    cbxDistrict->setCurrentIndex(line);

  QHBoxLayout* buttons = OkCancelRow(this, cbtnOk, cbtnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(cbxDistrict);
  layout->addLayout(buttons);
}

bool ChooseDistrictMultiplier(QWidget* parent, TAnswer& store) {
  TfrmDistrictMultiplier dialog(store, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  PickDistrictMultiplier(store, dialog.cbxDistrict->currentIndex());
  // The result is true only when a line was selected. With an empty list currentIndex is -1, and
  // false is returned after PickDistrictMultiplier has already received -1.
  return dialog.cbxDistrict->currentIndex() >= 0;
}

}  // namespace tessaly
