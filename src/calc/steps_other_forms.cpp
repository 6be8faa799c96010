// Calculation steps: Form 423 (course certificate) and Form 2030 (attorney compensation
// disclosure).
#include "calc/calc_steps.h"
#include "calc/step_page.h"

namespace tessaly {

void Calc90(TAnswer&, int) {}
void Calc95(TAnswer&, int) {}
void Calc96(TAnswer&, int) {}

}  // namespace tessaly
