// TfrmShrinkFont: how many points the labels of a page screen are made smaller, in half-point
// steps from 0.0 to 3.0.
#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

namespace tessaly {

class TfrmShrinkFont : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmShrinkFont(double amount, QWidget* parent = nullptr);

  // The amount of the selected line (points).
  double Amount() const;

  static constexpr int kSteps = 7;  // 0.0, 0.5, ... 3.0
  // The line an amount selects: the whole number of half points, within the list.
  static int LineOf(double amount);

  QLabel* Label1 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QPushButton* cbtnOk = nullptr;
  QPushButton* cbtnCancel = nullptr;
};

// Shows the dialog; the chosen amount after Ok, nothing after Cancel.
std::optional<double> ChooseShrinkAmount(QWidget* parent, double amount);

}  // namespace tessaly
