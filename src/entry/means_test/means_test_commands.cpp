/*
 * Registers the district-multiplier command, whose state depends on a loaded case. Running it
 * commits the edit, shows the dialog, and on Ok marks the case modified, recalculates and
 * refreshes the menus.
 */
#include "entry/means_test/means_test_commands.h"

#include "entry/main_window.h"
#include "entry/means_test/district_multiplier_dialog.h"

namespace tessaly {

MeansTestCommands::MeansTestCommands(TfrmMain& window) : w_(window) {
  w_.commands.Add(
      {"mnuDistrictMultiplier",
       "Select Administrative District Multiplier",
       {},
       "Choose the district multiplier of a Chapter 13 plan's expenses"},
      [this] { SelectDistrictMultiplier(); },
      [this] {
        // SelectDistrictMultiplier dereferences the store, so this state tracks whether one
        // exists.
        return CommandState{true, w_.session.store != nullptr};
      });
}

void MeansTestCommands::SelectDistrictMultiplier() {
  w_.CommitEdit();
  if (!ChooseDistrictMultiplier(&w_, *w_.session.store)) return;
  w_.session.Modified = true;
  w_.CalculateAndShow(true);
  w_.UpdateMenuItems();
}

}  // namespace tessaly
