// TfrmChooseCounty: the county and the court office written into the case-upload file. The
// lists are those of the petition's state in the codes folder; where a state has no office
// list, the office code is typed.
#pragma once

#include <QDialog>
#include <optional>

#include "case/answer_store.h"
#include "output/case_upload.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace tessaly {

class TfrmChooseCounty : public QDialog {
  Q_OBJECT
 public:
  TfrmChooseCounty(const TAnswer& store, QWidget* parent = nullptr);

  QGroupBox* grpCounty = nullptr;
  QGroupBox* grpOffice = nullptr;
  QComboBox* ComboBox1 = nullptr;  // counties
  QComboBox* ComboBox2 = nullptr;  // offices (typed when the state has no list)
  QPushButton* cbtnOk = nullptr;
  QPushButton* cbtnCancel = nullptr;

  // The codes of the chosen lines (a typed office code is read the same way).
  CaseUploadCodes Codes() const;
};

// Shows the dialog; the chosen codes on Ok, nothing on Cancel.
std::optional<CaseUploadCodes> ChooseCounty(QWidget* parent, const TAnswer& store);

}  // namespace tessaly
