// The two drivers of the calculation chain: the full run over every form in a fixed order,
// and the quick run of the steps that belong to the page on screen.
#pragma once

#include "case/answer_store.h"

namespace tessaly {

// Every step in the fixed order. ErrFlag is cleared first; a step that sets it stops the run.
void Calculate(TAnswer& store);

// Only the steps that the page type on screen selects (its form, or its continuation pages).
void QuikCalc(TAnswer& store, int pageTypeOnScreen);

}  // namespace tessaly
