// Calculation steps: Form 423 (course certificate) and Form 2030 (attorney compensation
// disclosure).
//
// The driver writes Form 423's case caption before its step; Form 2030 writes its own header.
#include <string>

#include "calc/calc_steps.h"
#include "calc/header_copies.h"
#include "calc/step_page.h"

namespace tessaly {

namespace {

// Form 101 page 1.
constexpr int kPetition1 = 0;
constexpr int kDistrict = 0, kState = 1, kCaseNumber = 2;
constexpr int kChapter7Box = 3, kChapter13Box = 6;
constexpr int kDebtor1First = 8, kDebtor1Middle = 9, kDebtor1Last = 10;
// Form 101 page 6: the debtors' signing dates.
constexpr int kSigningPage = 5;
constexpr int kSigningDate[] = {49, 51};  // Debtor 1, Debtor 2
// Form 101 page 7: the attorney's signature and firm.
constexpr int kAttorneyPage = 6;
constexpr int kAttorneySignature = 4, kAttorneyFirm = 7;

const std::string& P0(const TAnswer& store, int field) {
  return TextAt(store, kPetition1, field);
}

}  // namespace

// Form 423, one copy per debtor: k is the debtor (0 or 1) and the copy's continuation index.
void Calc90(TAnswer& store, int k) {
  const int debtor = k == 1 ? 1 : 0;
  StepPage page(store, 90, k);
  page.SetTextO(18, DebtorSignature(store, debtor));
  page.SetTextO(19, TextAt(store, kSigningPage, kSigningDate[debtor]));
  page.SetTextO(20, DebtorFullName(store, debtor));
}

// Form 2030 page 1: header, chapter and the compensation balance.
void Calc95(TAnswer& store, int) {
  StepPage page(store, 95);
  page.CopyFrom(0, kPetition1, kDistrict);
  page.CopyFrom(1, kPetition1, kState);
  page.SetText(2, JoinWithBlanks({P0(store, kDebtor1First), P0(store, kDebtor1Middle),
                                  P0(store, kDebtor1Last)}));
  page.CopyFrom(3, kPetition1, kCaseNumber);
  const char* chapter = TickedAt(store, kPetition1, kChapter7Box)    ? "7"
                        : TickedAt(store, kPetition1, kChapter13Box) ? "13"
                                                                     : "";
  page.SetText(4, chapter);
  page.SetAmount(7, page.Amount(5) - page.Amount(6));
}

// Form 2030 page 2: the signing date and the attorney's signature and firm.
void Calc96(TAnswer& store, int) {
  StepPage page(store, 96);
  page.SetTextO(26, TextAt(store, kSigningPage, kSigningDate[0]));
  page.CopyFrom(27, kAttorneyPage, kAttorneySignature);
  page.CopyFrom(28, kAttorneyPage, kAttorneyFirm);
}

}  // namespace tessaly
