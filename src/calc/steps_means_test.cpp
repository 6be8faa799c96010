// Calculation steps: Means test: Forms 122A-1, 122A-1Supp, 122A-2, 122C-1, 122C-2.
#include "calc/calc_steps.h"
#include "calc/step_page.h"

namespace tessaly {

void Calc67(TAnswer&, int) {}
void Calc68(TAnswer&, int) {}
void Calc69(TAnswer&, int) {}
void Calc70(TAnswer&, int) {}
void Calc71(TAnswer&, int) {}
void Calc72(TAnswer&, int) {}
void Calc73(TAnswer&, int) {}
void Calc74(TAnswer&, int) {}
void Calc75(TAnswer&, int) {}
void Calc76(TAnswer&, int) {}
void Calc77(TAnswer&, int) {}
void Calc78(TAnswer&, int) {}
void Calc79(TAnswer&, int) {}
void Calc80(TAnswer&, int) {}
void Calc81(TAnswer&, int) {}
void Calc82(TAnswer&, int) {}
void Calc83(TAnswer&, int) {}
void Calc84(TAnswer&, int) {}
void Calc85(TAnswer&, int) {}
void Calc86(TAnswer&, int) {}
void Calc87(TAnswer&, int) {}
void Calc88(TAnswer&, int) {}
void Calc89(TAnswer&, int) {}

}  // namespace tessaly
