// Calculation steps: Schedules D, E/F, G and H: creditor pages, page numbers and totals.
#include "calc/calc_steps.h"
#include "calc/step_page.h"

namespace tessaly {

void Calc28(TAnswer&, int) {}
void Calc29(TAnswer&, int) {}
void Calc30(TAnswer&, int) {}
void Calc31(TAnswer&, int) {}
void Calc32(TAnswer&, int) {}
void Calc33(TAnswer&, int) {}
void Calc34(TAnswer&, int) {}
void Calc35(TAnswer&, int) {}
void Calc36(TAnswer&, int) {}
void Calc37(TAnswer&, int) {}
void Calc38(TAnswer&, int) {}
void Calc39(TAnswer&, int) {}
void Calc40(TAnswer&, int) {}

}  // namespace tessaly
