// Calculation steps: Summary of schedules, declaration, statement of financial affairs (107),
// statement of intentions (108), statement about social security numbers (121).
#include "calc/calc_steps.h"
#include "calc/step_page.h"

namespace tessaly {

void Calc49(TAnswer&, int) {}
void Calc50(TAnswer&, int) {}
void Calc51(TAnswer&, int) {}
void Calc52(TAnswer&, int) {}
void Calc53(TAnswer&, int) {}
void Calc54(TAnswer&, int) {}
void Calc55(TAnswer&, int) {}
void Calc56(TAnswer&, int) {}
void Calc57(TAnswer&, int) {}
void Calc58(TAnswer&, int) {}
void Calc59(TAnswer&, int) {}
void Calc60(TAnswer&, int) {}
void Calc61(TAnswer&, int) {}
void Calc62(TAnswer&, int) {}
void Calc63(TAnswer&, int) {}
void Calc64(TAnswer&, int) {}
void Calc65(TAnswer&, int) {}
void Calc66(TAnswer&, int) {}

}  // namespace tessaly
