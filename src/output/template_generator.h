// Print templates generated from the screen files: for each page type with a screen, the
// RTF template (RTF/PAGE<N>.RTF) laid out like the official form, and its field parameter
// file (DAT/PAGE<N>.DAT) holding the printed width of every fitted-text field. The matrix
// pages (page type 94) have no screen; their template is defined here.
//
// How controls print: text fields with a width, and output fields, as fitted text ("*");
// digit boxes, whole amounts and counts as plain text ("#"); multi-line fields as plain text
// broken at each " | " ("~"); amounts as "$" with a dollar sign in front, percentages as
// "%"; check boxes, estimate boxes and radio buttons as check boxes ("&"), and so does an output
// field narrower than a third of an inch (it shows a copied tick, "X"). A field bound twice on a
// screen is marked where it first appears only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "screens/screen_model.h"

namespace tessaly {

// The width in inches a text field without one prints at.
inline constexpr double kDefaultTextWidth = 2.0;

struct PageTemplate {
  int pageType = -1;
  std::string rtf;          // the template
  std::string dat;          // the parameter file: one line per field 0..200
  std::vector<int> fields;  // the fields marked, in the order of the page
};

// The template of a screen's page.
PageTemplate GeneratePageTemplate(const Screen& screen);

// The template of the creditor matrix pages: eight creditors, four lines each, the lines
// of creditor j being fields 6j to 6j + 3.
PageTemplate GenerateMatrixTemplate();

// Writes "RTF/PAGE<N>.RTF" and "DAT/PAGE<N>.DAT" under `dataFolder` for every screen file
// "page<N>.psf" in `screenFolder`, and those of the matrix pages. Files whose content is
// unchanged are not rewritten. `problems` names each screen file that could not be read.
struct TemplateFolderResult {
  int written = 0;  // templates generated (written or already up to date)
  std::vector<std::string> problems;
};
TemplateFolderResult GenerateTemplates(const std::filesystem::path& screenFolder,
                                       const std::filesystem::path& dataFolder);

}  // namespace tessaly
