// The look of a page: one application style sheet whose selectors match the controls'
// "styleName" property (override looks, part headings, output labels, help callouts).
#pragma once

#include <QString>
#include <QWidget>

namespace tessaly {

// The program's style sheet; the main window (and the tests) install it on the application.
const QString& PageStyleSheet();

// Installs PageStyleSheet() on the running application unless it is there already.
void InstallPageStyleSheet();

// Sets a control's style name and re-polishes it so the style sheet's selectors apply at once.
void SetStyleName(QWidget* control, const QString& styleName);

// Re-applies the style sheet to a control after one of its properties changed.
void Repolish(QWidget* control);

}  // namespace tessaly
