// The form tree and the form menu as data: every item's text, name, Tag and what choosing
// it does. The main window builds its tree view and its "&Display" menu from these.
#pragma once

#include <string>
#include <vector>

namespace tessaly {

enum class FormAction {
  kExpand,      // an item with children: choosing it opens or closes them
  kShowPage,    // Tag = page type * 100 + continuation index
  kAddPage,     // Tag = the continuation page type
  kViewPage,    // Tag = the continuation page type (opens the page choice)
  kDeletePage,  // Tag = the continuation page type
  kCommand,     // `command` names the window command it runs
};

// Commands the tree reaches besides pages: the names of the window's commands they run.
inline constexpr const char* kCmdSaveAs = "mnuSaveAs";
inline constexpr const char* kCmdSelectExemptionFile = "mnuSelectExemptionFile";
inline constexpr const char* kCmdSelectDistrictMultiplier = "mnuDistrictMultiplier";
inline constexpr const char* kCmdPrintSelection = "mnuMakePDF";
inline constexpr const char* kCmdCreditorMatrix = "mnuCreditorMatrix";
inline constexpr const char* kCmdCaseUpload = "mnuCaseUpload";

struct FormNode {
  std::string text;
  std::string name;  // tvw... for tree items, mnu... for menu items
  int tag = 0;
  FormAction action = FormAction::kExpand;
  std::string command;
  std::vector<FormNode> children;
};

// The one top item of the tree, "Follow These Steps", with steps 1 to 10.
FormNode FormTree();
// The items of the form menu: every form with its pages, and the Add, View and Delete items
// of every continuation page type.
std::vector<FormNode> FormMenu();

// The name part shared by a continuation type's items ("SchedD" -> mnuSchedD_Add).
std::string ContinuationItemBase(int type);

}  // namespace tessaly
