// The check that the screens and the program agree on every field (the field contract): what
// the program does with a field (contract/field_uses.h, found from its own code) against the
// control the page's screen binds it to (contract/screen_bindings.h).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "contract/field_uses.h"
#include "contract/screen_bindings.h"
#include "screens/field_set.h"
#include "screens/screen_model.h"

namespace tessaly {

// One disagreement.
struct FormProblem {
  int pageType = -1;  // -1: the file's page type is unknown
  int field = -1;     // -1: about the whole file
  std::string file;   // the screen file, or the block file that binds the field
  int line = 0;       // 0: no one line (a field that is not bound, a file that does not parse)
  std::string text;   // the whole message, "FILE:LINE: page type T, field F: ..."
};

struct ScreenCheckReport {
  std::vector<int> checked;        // the page types whose screen was checked
  std::vector<int> withoutScreen;  // page types whose fields the program uses, with no screen yet
  std::vector<FormProblem> problems;
};

// Checks the screens (page type -> parsed screen) against the uses. A field a screen binds
// fails the check when
//  - it is bound twice on its page (the header's fields count as bound by the header);
//  - a step writes it whatever its override flag says, and the control is editable (an output,
//    the header or EditReadOnly are not) or overridable (the override would be undone);
//  - a step writes it only while it is not overridden, and the control is not overridable;
//  - what a step writes does not fit the control (a tick into an amount field, an amount into
//    a check box; a copy writes what its source holds), or a step reads a field as a tick that
//    is no check box, or as a number from a control that takes no number (a text field, a
//    check box);
//  - it is shown read-only but nothing computes it.
// A field the program reads or writes on a page that has a screen fails when it is not bound.
// A field that a step only empties on a condition may be bound any way.
ScreenCheckReport CheckScreens(const std::map<int, Screen>& screens, const FieldUses& uses);

// Loads every screen file of the folder and checks them with CheckScreens; a file that does
// not load is a problem of its own.
ScreenCheckReport CheckScreenFiles(const std::filesystem::path& psfFolder, const FieldUses& uses);

// "checked 11 screen files (page types 0-7, 28-30); 97 page types have no screen yet and
// were skipped: 0 problems"
std::string Summary(const ScreenCheckReport& report);

// Every (page type, field) the creditor slot table, the creditor matrix and the case-upload
// file read.
FieldSet OtherTableFields();

}  // namespace tessaly
