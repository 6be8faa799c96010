/*
 * Lists the shrink amounts from 0.0 to 3.0 in half-point steps and selects the line the given
 * amount rounds down to. After Ok or a double-click, the selected line times 0.5 is returned.
 */
#include "entry/printing/shrink_font_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "entry/dialog_buttons.h"

namespace tessaly {

TfrmShrinkFont::TfrmShrinkFont(double amount, QWidget* parent) : QDialog(parent) {
  setObjectName("frmShrinkFont");
  setWindowTitle("Shrink Font Amount");
  Label1 = new QLabel(
      "Use the list box below to set the amount by which fonts will be reduced. The choices are "
      "available in half-point increments.",
      this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  for (int i = 0; i < kSteps; ++i) {
    // i half points: "0.0", "0.5", ... "3.0"
    ListBox1->addItem(QString::number(i / 2) + (i % 2 ? ".5" : ".0"));
  }
  ListBox1->setCurrentRow(LineOf(amount));
  // Tall enough for all seven rows without scrolling, plus the frame above and below.
  ListBox1->setFixedHeight(ListBox1->sizeHintForRow(0) * kSteps + 2 * ListBox1->frameWidth());
  QHBoxLayout* buttons = OkCancelRow(this, cbtnOk, cbtnCancel);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(ListBox1);
  layout->addLayout(buttons);
  resize(320, sizeHint().height());
}

int TfrmShrinkFont::LineOf(double amount) {
  if (!(amount > 0)) return 0;  // negative amounts and NaN select 0.0
  const double halves = std::trunc(amount / 0.5);
  return halves >= kSteps - 1 ? kSteps - 1 : static_cast<int>(halves);
}

double TfrmShrinkFont::Amount() const {
  const int row = ListBox1->currentRow();
  // No selection reads as 0.0.
  return row < 0 ? 0.0 : row * 0.5;
}

std::optional<double> ChooseShrinkAmount(QWidget* parent, double amount) {
  TfrmShrinkFont dialog(amount, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Amount();
}

}  // namespace tessaly
