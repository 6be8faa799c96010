// Builds a page's widgets from its screen: the header, the form's title, the parts, numbered
// lines, rows and tables, with every bound control carrying its Tag, its objectName, its
// override style and (edit fields) its kind as dynamic properties. Qt layouts place
// everything; widths come from the printed widths (96 pixels an inch).
#pragma once

#include <QAbstractButton>
#include <QWidget>
#include <filesystem>

#include "screens/screen_model.h"

namespace tessaly {

inline constexpr int kPixelsPerInch = 96;

// True on the QButtonGroup of a "check one" group of check boxes.
inline constexpr char kCheckOneProperty[] = "checkOne";

// Removes every child of the page panel (widgets, layout, button groups, event filters).
void ClearPagePanel(QWidget* panel);

// Builds the screen's widgets into an empty page panel.
void BuildPage(QWidget* panel, const Screen& screen);

// Reads "page<N>.psf" of the screen folder (parsed files are cached) and builds it into the
// panel, replacing what the panel held. A missing or malformed file is reported as error 1602
// ("DisplayPage: " and the file's name and line); the panel keeps what it held and the result
// is false.
bool LoadPageScreen(QWidget* panel, const std::filesystem::path& psfFolder, int pageType);

// Shows the callout texts of a help button when they are hidden, hides them when shown.
void ToggleCallouts(QAbstractButton* helpButton);

}  // namespace tessaly
