// The check that the screens, the calculation and the other field tables agree: every field
// number that a rule of the program names for a page is bound on that page's screen.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "screens/field_set.h"

namespace tessaly {

// Every field the calculation chain reads or writes, found by running the chain over a
// case whose pages are all in use, once with every field empty and once with every field
// ticked (so both sides of every check-box condition are taken).
FieldSet CalculationFields();

// Fields other tables of the program name (creditor blocks, property table, case-upload
// fields), page by page. Each module that names fields adds its table here.
FieldSet OtherTableFields();

struct FormCheckReport {
  int screensChecked = 0;
  std::vector<std::string> problems;  // one line each, naming the file
};

// Loads every screen file "page<N>.psf" in the folder and checks it: it parses, its page
// number matches its name, no field is bound twice, its header is the one the page's header
// routine fills, and every field in `required` for its page is bound (the header fields count
// as bound by the header).
FormCheckReport CheckScreenFolder(const std::filesystem::path& psfFolder, const FieldSet& required);

}  // namespace tessaly
