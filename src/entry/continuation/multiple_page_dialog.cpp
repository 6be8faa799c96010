/*
 * Builds the page-choice dialog: a message, a combo box filled with the texts the store gives for
 * the continuation type, and an Ok/Cancel row. MaxForms counts the listed pages, and Ok is
 * disabled when there are none. ChosenPage turns the combo box's zero-based index into a page
 * number.
 */
#include "entry/continuation/multiple_page_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "case/continuation_pages.h"
#include "entry/dialog_buttons.h"

namespace tessaly {

TfrmMultiple::TfrmMultiple(const TAnswer& store, int continuationType, QWidget* parent)
    : QDialog(parent), TheTag(continuationType) {
  setObjectName("frmMultiple");
  setWindowTitle(QStringLiteral("Multiple Page Dialog"));
  auto* column = new QVBoxLayout(this);
  Label1 = new QLabel(
      QStringLiteral("There is more than one continuation page of the form you selected. Please "
                     "make your selection in the drop-down list below"),
      this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  column->addWidget(Label1);

  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  for (const std::string& text : ContinuationChoices(store, continuationType))
    ComboBox1->addItem(QString::fromStdString(text));
  MaxForms = ComboBox1->count();
  if (MaxForms > 0) ComboBox1->setCurrentIndex(0);
  column->addWidget(ComboBox1);

  column->addLayout(OkCancelRow(this, cbtnOk, cbtnCancel));
  // With an empty list Ok cannot be pressed, so only Cancel closes the dialog.
  cbtnOk->setEnabled(MaxForms > 0);
  ComboBox1->setFocus();
}

int TfrmMultiple::ChosenPage() const {
  // Item 0 is page 1; an empty combo box has index -1, which gives 0, a value that
  // ContinuationCommands::ChoosePage rejects.
  return ComboBox1->currentIndex() + 1;
}

}  // namespace tessaly
