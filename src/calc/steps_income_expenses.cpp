// Calculation steps: Schedules I (income), J and J-2 (expenses).
#include "calc/calc_steps.h"
#include "calc/step_page.h"

namespace tessaly {

void Calc41(TAnswer&, int) {}
void Calc42(TAnswer&, int) {}
void Calc43(TAnswer&, int) {}
void Calc44(TAnswer&, int) {}
void Calc45(TAnswer&, int) {}
void Calc46(TAnswer&, int) {}
void Calc47(TAnswer&, int) {}
void Calc48(TAnswer&, int) {}

}  // namespace tessaly
