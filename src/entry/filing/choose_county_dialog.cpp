/*
 * Builds a modal dialog with two drop-down lists, counties and court offices, filled from the code
 * lists of the state stored in the petition's district field. The county list starts on the line
 * matching Debtor 1's stored county, when one matches. An empty office list makes the office box
 * editable instead. ChooseCounty runs the dialog and, on Ok, turns each box's current text back
 * into a code.
 */
#include "entry/filing/choose_county_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/code_lists.h"
#include "entry/dialog_buttons.h"

namespace tessaly {

namespace {
// The state of the petition's district, as typed on Form 101 page 1, and Debtor 1's county
// (line 5, where the debtor lives) on page 2.
constexpr int kPetitionPage = 0;
constexpr int kDistrictState = 1;
constexpr int kAddressPage = 1;
constexpr int kDebtor1County = 52;

// Fills a combo box with one item per line, in the order given, with a fixed minimum width.
QComboBox* ListBox(const char* name, const std::vector<std::string>& lines, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setMinimumWidth(360);
  for (const auto& line : lines) box->addItem(QString::fromStdString(line));
  return box;
}

// Text from which CodeOfLine reads no code gives 0, so an unmatched line or typed text reaches the
// upload codes as 0 instead of stopping the dialog.
int CodeOf(const QComboBox* box) {
  return CodeOfLine(box->currentText().toStdString()).value_or(0);
}
}  // namespace

TfrmChooseCounty::TfrmChooseCounty(const TAnswer& store, QWidget* parent) : QDialog(parent) {
  setObjectName("frmChooseCounty");
  setWindowTitle("Multiple Page Dialog");
  // Both lists depend on this one stored state. A state with no office list leaves the office box
  // to be typed in.
  const CodeLists lists = CodeListsForState(store.Get(kPetitionPage, 0, kDistrictState));

  grpCounty = new QGroupBox("Choose County", this);
  ComboBox1 = ListBox("ComboBox1", lists.counties, grpCounty);
  // The county typed on the petition is chosen already.
  if (const auto line = CountyLineOf(lists.counties, store.Get(kAddressPage, 0, kDebtor1County)))
    ComboBox1->setCurrentIndex(static_cast<int>(*line));
  (new QVBoxLayout(grpCounty))->addWidget(ComboBox1);

  grpOffice = new QGroupBox("Choose Office", this);
  ComboBox2 = ListBox("ComboBox2", lists.offices, grpOffice);
  if (lists.offices.empty()) {
    ComboBox2->setEditable(true);  // no list for this state: the office code is typed
    ComboBox2->setToolTip("Type the court's office code");
  }
  (new QVBoxLayout(grpOffice))->addWidget(ComboBox2);

  QHBoxLayout* buttons = OkCancelRow(this, cbtnOk, cbtnCancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grpCounty);
  layout->addWidget(grpOffice);
  layout->addLayout(buttons);
}

CaseUploadCodes TfrmChooseCounty::Codes() const {
  CaseUploadCodes codes;
  codes.county = CodeOf(ComboBox1);
  codes.office = CodeOf(ComboBox2);
  return codes;
}

std::optional<CaseUploadCodes> ChooseCounty(QWidget* parent, const TAnswer& store) {
  // The dialog lives on the stack, and Codes is read after exec returns while its boxes still
  // exist. Cancel or closing the window gives nullopt.
  TfrmChooseCounty dialog(store, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Codes();
}

}  // namespace tessaly
