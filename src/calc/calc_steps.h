// The calculation steps, one per page type: step CalcN computes page type N. The driver
// (calc_driver.cpp) runs the header routine of the page first (header_copies.h), then the
// step; a step only writes fields of the page it computes.
//
// k is the continuation index of the page being computed: 1..count for continuation page
// types, the debtor (0 or 1) for Form 423 (type 90), and 0 for every other page type.
#pragma once

#include "case/answer_store.h"

namespace tessaly {

using CalcStep = void (*)(TAnswer& store, int k);

// The step of a page type, or null for the page types without one (91..94, 115..199).
CalcStep StepOf(int type);

// Runs the header routine of page (type, k), then its step.
void RunStep(TAnswer& store, int type, int k);

void Calc0(TAnswer& store, int k);
void Calc1(TAnswer& store, int k);
void Calc2(TAnswer& store, int k);
void Calc3(TAnswer& store, int k);
void Calc4(TAnswer& store, int k);
void Calc5(TAnswer& store, int k);
void Calc6(TAnswer& store, int k);
void Calc7(TAnswer& store, int k);
void Calc8(TAnswer& store, int k);
void Calc9(TAnswer& store, int k);
void Calc10(TAnswer& store, int k);
void Calc11(TAnswer& store, int k);
void Calc12(TAnswer& store, int k);
void Calc13(TAnswer& store, int k);
void Calc14(TAnswer& store, int k);
void Calc15(TAnswer& store, int k);
void Calc16(TAnswer& store, int k);
void Calc17(TAnswer& store, int k);
void Calc18(TAnswer& store, int k);
void Calc19(TAnswer& store, int k);
void Calc20(TAnswer& store, int k);
void Calc21(TAnswer& store, int k);
void Calc22(TAnswer& store, int k);
void Calc23(TAnswer& store, int k);
void Calc24(TAnswer& store, int k);
void Calc25(TAnswer& store, int k);
void Calc26(TAnswer& store, int k);
void Calc27(TAnswer& store, int k);
void Calc28(TAnswer& store, int k);
void Calc29(TAnswer& store, int k);
void Calc30(TAnswer& store, int k);
void Calc31(TAnswer& store, int k);
void Calc32(TAnswer& store, int k);
void Calc33(TAnswer& store, int k);
void Calc34(TAnswer& store, int k);
void Calc35(TAnswer& store, int k);
void Calc36(TAnswer& store, int k);
void Calc37(TAnswer& store, int k);
void Calc38(TAnswer& store, int k);
void Calc39(TAnswer& store, int k);
void Calc40(TAnswer& store, int k);
void Calc41(TAnswer& store, int k);
void Calc42(TAnswer& store, int k);
void Calc43(TAnswer& store, int k);
void Calc44(TAnswer& store, int k);
void Calc45(TAnswer& store, int k);
void Calc46(TAnswer& store, int k);
void Calc47(TAnswer& store, int k);
void Calc48(TAnswer& store, int k);
void Calc49(TAnswer& store, int k);
void Calc50(TAnswer& store, int k);
void Calc51(TAnswer& store, int k);
void Calc52(TAnswer& store, int k);
void Calc53(TAnswer& store, int k);
void Calc54(TAnswer& store, int k);
void Calc55(TAnswer& store, int k);
void Calc56(TAnswer& store, int k);
void Calc57(TAnswer& store, int k);
void Calc58(TAnswer& store, int k);
void Calc59(TAnswer& store, int k);
void Calc60(TAnswer& store, int k);
void Calc61(TAnswer& store, int k);
void Calc62(TAnswer& store, int k);
void Calc63(TAnswer& store, int k);
void Calc64(TAnswer& store, int k);
void Calc65(TAnswer& store, int k);
void Calc66(TAnswer& store, int k);
void Calc67(TAnswer& store, int k);
void Calc68(TAnswer& store, int k);
void Calc69(TAnswer& store, int k);
void Calc70(TAnswer& store, int k);
void Calc71(TAnswer& store, int k);
void Calc72(TAnswer& store, int k);
void Calc73(TAnswer& store, int k);
void Calc74(TAnswer& store, int k);
void Calc75(TAnswer& store, int k);
void Calc76(TAnswer& store, int k);
void Calc77(TAnswer& store, int k);
void Calc78(TAnswer& store, int k);
void Calc79(TAnswer& store, int k);
void Calc80(TAnswer& store, int k);
void Calc81(TAnswer& store, int k);
void Calc82(TAnswer& store, int k);
void Calc83(TAnswer& store, int k);
void Calc84(TAnswer& store, int k);
void Calc85(TAnswer& store, int k);
void Calc86(TAnswer& store, int k);
void Calc87(TAnswer& store, int k);
void Calc88(TAnswer& store, int k);
void Calc89(TAnswer& store, int k);
void Calc90(TAnswer& store, int k);
void Calc95(TAnswer& store, int k);
void Calc96(TAnswer& store, int k);
void Calc97(TAnswer& store, int k);
void Calc98(TAnswer& store, int k);
void Calc99(TAnswer& store, int k);
void Calc100(TAnswer& store, int k);
void Calc101(TAnswer& store, int k);
void Calc102(TAnswer& store, int k);
void Calc103(TAnswer& store, int k);
void Calc104(TAnswer& store, int k);
void Calc105(TAnswer& store, int k);
void Calc106(TAnswer& store, int k);
void Calc107(TAnswer& store, int k);
void Calc108(TAnswer& store, int k);
void Calc109(TAnswer& store, int k);
void Calc110(TAnswer& store, int k);
void Calc111(TAnswer& store, int k);
void Calc112(TAnswer& store, int k);
void Calc113(TAnswer& store, int k);
void Calc114(TAnswer& store, int k);

}  // namespace tessaly
