// TfrmWindowScale: the zoom dialog of the page area. A slider from 25% to 200% with its value
// shown beside it; Ok takes the value, Cancel changes nothing.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSlider;

namespace tessaly {

class TfrmWindowScale : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmWindowScale(double zoom, QWidget* parent = nullptr);

  // The zoom the slider shows (1.0 = 100%).
  double Value() const;
  void SetValue(double zoom);

  QSlider* TrackBar1 = nullptr;  // percent
  QLabel* lblValue = nullptr;    // "150%"
  QPushButton* cbtnOk = nullptr;
  QPushButton* cbtnCancel = nullptr;

  // The slider's ends in percent. A page below a quarter of its size cannot be read and its
  // type would shrink to nothing, so the slider stops there.
  static constexpr int kMinimumPercent = 25;
  static constexpr int kMaximumPercent = 200;
};

}  // namespace tessaly
