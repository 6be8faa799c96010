/*
 * Builds the zoom dialog: a horizontal slider in whole percent from kMinimumPercent to
 * kMaximumPercent, a bold label echoing its value, and Ok/Cancel buttons. The slider holds the
 * only state. SetValue turns a factor into percent, and Value turns percent back into a factor, so
 * any returned zoom is a whole number of hundredths.
 */
#include "entry/options/zoom_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

namespace tessaly {

TfrmWindowScale::TfrmWindowScale(double zoom, QWidget* parent) : QDialog(parent) {
  setObjectName("frmWindowScale");
  setWindowTitle("Zoom");
  auto* column = new QVBoxLayout(this);
  auto* text = new QLabel(
      "Drag the sliding cursor toward the left to shrink the form, toward 200% to enlarge. "
      "Try to stay near 100%.",
      this);
  text->setWordWrap(true);
  column->addWidget(text);

  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("%1%").arg(kMinimumPercent), this));
  TrackBar1 = new QSlider(Qt::Horizontal, this);
  TrackBar1->setObjectName("TrackBar1");
  TrackBar1->setRange(kMinimumPercent, kMaximumPercent);
  // Arrow keys move 5 percent, and Page Up/Down move 25, the same spacing as the ticks.
  TrackBar1->setSingleStep(5);
  TrackBar1->setPageStep(25);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  TrackBar1->setTickInterval(25);
  row->addWidget(TrackBar1, 1);
  row->addWidget(new QLabel(QStringLiteral("%1%").arg(kMaximumPercent), this));
  column->addLayout(row);

  lblValue = new QLabel(this);
  lblValue->setObjectName("lblValue");
  lblValue->setAlignment(Qt::AlignCenter);
  QFont big = lblValue->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.3);
  lblValue->setFont(big);
  column->addWidget(lblValue);

  auto* buttons = new QDialogButtonBox(this);
  cbtnOk = buttons->addButton("Ok", QDialogButtonBox::AcceptRole);
  cbtnOk->setObjectName("cbtnOk");
  cbtnOk->setDefault(true);
  cbtnCancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
  cbtnCancel->setObjectName("cbtnCancel");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  column->addWidget(buttons);

  // From here on, each slider change rewrites the label as a percent.
  connect(TrackBar1, &QSlider::valueChanged, this,
          [this](int percent) { lblValue->setText(QStringLiteral("%1%").arg(percent)); });
  SetValue(zoom);
  // The label is written here too because setValue signals only a change; a zoom equal to the
  // slider's value after setRange would otherwise leave the label blank.
  lblValue->setText(QStringLiteral("%1%").arg(TrackBar1->value()));
  resize(420, sizeHint().height());
}

double TfrmWindowScale::Value() const {
  // The percent is turned back into a factor: 125 gives 1.25.
  return TrackBar1->value() / 100.0;
}

void TfrmWindowScale::SetValue(double zoom) {
  // The factor is rounded to the nearest percent, and the slider clamps it to its range: 1.234
  // becomes 123, and a factor beyond the range lands at the range's end.
  TrackBar1->setValue(static_cast<int>(std::lround(zoom * 100)));
}

}  // namespace tessaly
