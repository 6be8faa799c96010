// The Chapter 13 administrative expense multipliers: "district_multipliers.txt" in the
// means-test folder, one line per district, the multiplier in percent, a tab, the district.
// These are the operations of the dialog that chooses the case's multiplier.
#pragma once

#include <string>
#include <vector>

#include "case/answer_store.h"

namespace tessaly {

// Every line of the file for display, its first tab replaced by "% - " ("10.0% - District of
// Alaska"). A file that cannot be read reports error 1112 and gives no lines.
std::vector<std::string> DistrictMultiplierChoices();

// The line the dialog starts on: the case's chosen line when it has one, else the line of
// the petition's district (Form 101 page 1: "Northern" and "Texas" find "Northern District of
// Texas"; an empty part finds "District of Alaska"), letter case and blanks aside; -1 when
// neither is there.
int DistrictChoiceOfCase(const TAnswer& store, const std::vector<std::string>& choices);

// The dialog's Ok: index is the chosen line (from 0), or -1 when no line is chosen, which
// changes nothing. Otherwise DistrictMultiplierIdx becomes the index and DistrictMultiplier
// the leading number of that line (of the last line when the index lies beyond the file). A
// file or a line that cannot be read reports error 1112 and sets the multiplier to 0.
void PickDistrictMultiplier(TAnswer& store, int index);

}  // namespace tessaly
