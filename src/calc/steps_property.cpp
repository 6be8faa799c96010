// Calculation steps: Schedule A/B (property) and Schedule C (exemptions).
#include "calc/calc_steps.h"
#include "calc/step_page.h"

namespace tessaly {

void Calc16(TAnswer&, int) {}
void Calc17(TAnswer&, int) {}
void Calc18(TAnswer&, int) {}
void Calc19(TAnswer&, int) {}
void Calc20(TAnswer&, int) {}
void Calc21(TAnswer&, int) {}
void Calc22(TAnswer&, int) {}
void Calc23(TAnswer&, int) {}
void Calc24(TAnswer&, int) {}
void Calc25(TAnswer&, int) {}
void Calc26(TAnswer&, int) {}
void Calc27(TAnswer&, int) {}

}  // namespace tessaly
