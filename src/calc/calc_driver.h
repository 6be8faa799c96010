// The two drivers of the calculation chain: the full run over every form in a fixed order,
// and the quick run of the steps that belong to the page on screen.
#pragma once

#include <functional>

#include "case/answer_store.h"

namespace tessaly {

// A step may read what a later step writes (Form 101's estimates read the Schedule D totals),
// so one pass of a chain can leave answers that the next pass changes. RunUntilSettled runs
// the pass again until a pass changes nothing in the store, at most kMaxCalculationPasses
// times; a chain that still changes answers on its last pass is reported (error 1118). ErrFlag
// is cleared before each pass; a pass that sets it ends the calculation. An error (a text
// that is no number, 2118..2121, or any other) is reported once per code and detail,
// however many passes raise it.
inline constexpr int kMaxCalculationPasses = 5;
void RunUntilSettled(TAnswer& store, const std::function<void()>& pass);

// Every step in the fixed order, until settled; a step that sets ErrFlag stops the pass.
void Calculate(TAnswer& store);

// Only the steps that the page type on screen selects (its form, or its continuation pages),
// until they settle.
void QuikCalc(TAnswer& store, int pageTypeOnScreen);

}  // namespace tessaly
