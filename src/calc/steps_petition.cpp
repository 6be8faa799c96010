// Calculation steps: Form 101 (petition), 101A/101B (eviction statements), 103A/103B (filing-fee
// applications).
#include "calc/calc_steps.h"
#include "calc/step_page.h"

namespace tessaly {

void Calc0(TAnswer&, int) {}
void Calc1(TAnswer&, int) {}
void Calc2(TAnswer&, int) {}
void Calc3(TAnswer&, int) {}
void Calc4(TAnswer&, int) {}
void Calc5(TAnswer&, int) {}
void Calc6(TAnswer&, int) {}
void Calc7(TAnswer&, int) {}
void Calc8(TAnswer&, int) {}
void Calc9(TAnswer&, int) {}
void Calc10(TAnswer&, int) {}
void Calc11(TAnswer&, int) {}
void Calc12(TAnswer&, int) {}
void Calc13(TAnswer&, int) {}
void Calc14(TAnswer&, int) {}
void Calc15(TAnswer&, int) {}

}  // namespace tessaly
