// The header routines every calculation step starts with: they copy the debtors' names, the
// court and the case number from Form 101 page 1 (page type 0) onto the page being computed,
// and the debtors' signatures onto the pages that are signed.
#pragma once

#include "case/answer_store.h"

namespace tessaly {

// Fields 0..3: Debtor 1 first, middle, "last suffix" (LastNameWithSuffix), case number.
void CopyDebtorHeader(TAnswer& store, int type, int cont);
// Fields 0..8: Debtor 1 first, middle, "last suffix"; Debtor 2 the same; district, state, case
// number.
void CopyCaseCaption(TAnswer& store, int type, int cont);
// Fields first..first+3: Debtor 1 signature and date, Debtor 2 signature and date; each
// written only while its override flag is clear.
void CopySignatures(TAnswer& store, int type, int cont, int first);

// "/S/ " and a debtor's non-empty name fields of page type 0 joined by single blanks, or empty
// when they are all empty: debtor 0 is Debtor 1 (fields 8..11), debtor 1 is Debtor 2 (26..29).
std::string DebtorSignature(const TAnswer& store, int debtor);
std::string DebtorFullName(const TAnswer& store, int debtor);  // the same without "/S/ "

enum class HeaderKind { kNone, kDebtorHeader, kCaseCaption };
// Which header routine a page type's step starts with.
HeaderKind HeaderKindOf(int type);
// The first signature field of a page type, or -1 when its step copies no signatures.
int SignatureFieldOf(int type);

// Runs the header routine and the signature copy that the page type's step uses.
void ApplyPageHeader(TAnswer& store, int type, int cont);

}  // namespace tessaly
