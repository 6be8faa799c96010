/*
 * Registers the property commands with the main window's command registry and keeps their enabled
 * state in step with the page and the focused field. The constructor adds four commands, and each
 * action calls w_.NotAvailable. Only Get Property and Exempt Property get state callbacks; these
 * read the window's current page type and curField_. Entered must run whenever a page control
 * takes the focus: it stores the field and has the registry re-run those two callbacks.
 */
#include "entry/property/property_commands.h"

#include "entry/control_properties.h"
#include "entry/main_window.h"
#include "entry/tool_icons.h"

namespace tessaly {

namespace {

// Page types 16 to 25, both ends included, are the Schedule A/B pages that onScheduleAB tests for.
constexpr int kFirstScheduleABPage = 16;
constexpr int kLastScheduleABPage = 25;
constexpr int kScheduleC = 26;
constexpr int kScheduleCContinuation = 27;

// The fields of Schedule C where the user types the Schedule A/B line of an item.
bool IsScheduleCLineField(int type, int field) {
  // The Schedule C page itself has three line fields.
  if (type == kScheduleC) return field == 13 || field == 23 || field == 33;
  // On the continuation page, every tenth field from 5 to 115 is a line field, which makes twelve
  // in all; for example, 25 qualifies, but 26 and 125 do not.
  if (type == kScheduleCContinuation) return field >= 5 && field <= 115 && field % 10 == 5;
  return false;
}

}  // namespace

PropertyCommands::PropertyCommands(TfrmMain& window) : w_(window) {
  CommandRegistry& r = w_.commands;
  auto onScheduleAB = [this] {
    const int type = w_.session.CurType;
    // Both callbacks require PageOnScreen, so both commands are off while no page is shown.
    const bool on =
        w_.PageOnScreen() && type >= kFirstScheduleABPage && type <= kLastScheduleABPage;
    return CommandState{on, on};
  };
  auto onScheduleCLine = [this] {
    // curField_ starts at 0, which is no line field, so Get Property stays off until Entered has
    // run.
    const bool on = w_.PageOnScreen() && IsScheduleCLineField(w_.session.CurType, curField_);
    return CommandState{on, on};
  };
  r.Add(
      {"mnuGetProperty", "Get Property", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G),
       "Fill this Schedule C item from the Schedule A/B line typed in it", "GetProperty",
       DrawToolIcon(ToolIcon::kGetProperty), "Get Prop", "popGetProperty", "Get Property"},
      [this] { w_.NotAvailable("Get Property"); }, onScheduleCLine);
  r.Add(
      {"mnuExemptProperty", "Exempt Property", QKeySequence(Qt::CTRL | Qt::Key_E),
       "Add the property item under the cursor to Schedule C", "ExemptProperty",
       DrawToolIcon(ToolIcon::kExemptProperty), "Exempt Prop", "popExemptProperty",
       "Exempt Property"},
      [this] { w_.NotAvailable("Exempt Property"); }, onScheduleAB);
  r.Add({"mnuSelectExemptionFile",
         "Select Exemption File",
         {},
         "Choose the state's exemption file for this case"},
        [this] { w_.NotAvailable("Selecting the exemption file"); });
  r.Add({"mnuShowExemptionWindow", "Show Exemption Window",
         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W), "Exemption Window", "Exemptions",
         DrawToolIcon(ToolIcon::kExemptions)},
        [this] { w_.NotAvailable("The exemption window"); });
}

void PropertyCommands::Entered(QWidget* control) {
  // The field must be stored before Refresh, because the callbacks that Refresh runs read
  // curField_.
  curField_ = TextFieldOf(control);
  for (const char* name : {"mnuGetProperty", "mnuExemptProperty"}) w_.commands.Refresh(name);
}

}  // namespace tessaly
