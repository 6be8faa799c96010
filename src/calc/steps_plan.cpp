// Calculation steps: Chapter 13 plan (Form 113), its exhibit and continuation pages.
#include "calc/calc_steps.h"
#include "calc/step_page.h"

namespace tessaly {

void Calc97(TAnswer&, int) {}
void Calc98(TAnswer&, int) {}
void Calc99(TAnswer&, int) {}
void Calc100(TAnswer&, int) {}
void Calc101(TAnswer&, int) {}
void Calc102(TAnswer&, int) {}
void Calc103(TAnswer&, int) {}
void Calc104(TAnswer&, int) {}
void Calc105(TAnswer&, int) {}
void Calc106(TAnswer&, int) {}
void Calc107(TAnswer&, int) {}
void Calc108(TAnswer&, int) {}
void Calc109(TAnswer&, int) {}
void Calc110(TAnswer&, int) {}
void Calc111(TAnswer&, int) {}
void Calc112(TAnswer&, int) {}
void Calc113(TAnswer&, int) {}
void Calc114(TAnswer&, int) {}

}  // namespace tessaly
