#include "entry/override_style.h"

#include <QApplication>
#include <QStyle>

#include "entry/control_properties.h"

namespace tessaly {

const QString& PageStyleSheet() {
  // Override looks: a computed field shows black text on light grey and cannot be typed into;
  // an overridden one is editable with red text. The selectors compare the style name exactly,
  // so the builder and the binding always write the canonical spelling.
  static const QString sheet = QStringLiteral(R"(
QWidget#pageTitle { font-size: 15pt; font-weight: bold; }
QLabel[styleName="FormNumber"] { font-size: 8pt; color: #404040; }
QLabel[styleName="PartHeading"] {
  background: #d4d4d4; color: black; font-weight: bold; padding: 3px 6px;
  border-top: 2px solid black;
}
QLabel[styleName="Heading"] { font-weight: bold; }
QLabel[styleName="LineNumber"] { font-weight: bold; }
QLabel[styleName="Question"] { font-weight: bold; }
QLabel[styleName="Hint"] { font-size: 7pt; color: #505050; }
QLabel[styleName="ColumnTitle"] { font-weight: bold; font-size: 8pt; }
QLabel[styleName="Output"] {
  background: #f2f2f2; border: 1px solid #c0c0c0; padding: 1px 3px; min-height: 16px;
}
QLabel[styleName="Callout"] {
  background: #ffffe1; border: 1px solid #a0a080; padding: 4px; color: black;
}
QLineEdit[styleName="EditOverrideable"] { color: black; background: #ececec; }
QLineEdit[styleName="EditReadOnly"] { color: black; background: #ececec; }
QLineEdit[styleName="EditOverridden"] { color: red; background: white; }
QCheckBox[styleName="CheckBoxOverrideable"] { color: black; }
QCheckBox[styleName="CheckBoxOverridden"] { color: red; }
QToolButton[styleName="HelpButton"] {
  border: 1px solid #8080c0; border-radius: 7px; background: #e8e8ff; font-weight: bold;
  padding: 0px; margin: 0px;
}
)");
  return sheet;
}

void InstallPageStyleSheet() {
  auto* app = qobject_cast<QApplication*>(QApplication::instance());
  if (app && app->styleSheet() != PageStyleSheet()) app->setStyleSheet(PageStyleSheet());
}

void Repolish(QWidget* control) {
  QStyle* style = control->style();
  style->unpolish(control);
  style->polish(control);
  control->update();
}

void SetStyleName(QWidget* control, const QString& styleName) {
  if (ControlStyleName(control) == styleName) return;
  control->setProperty(kStyleNameProperty, styleName);
  Repolish(control);
}

}  // namespace tessaly
