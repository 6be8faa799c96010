// Calculation steps: Summary of schedules, declaration, statement of financial affairs (107),
// statement of intentions (108), statement about social security numbers (121).
#include <span>

#include "calc/calc_steps.h"
#include "calc/step_page.h"

namespace tessaly {

namespace {

// The summary of schedules (106Sum) and the pages it copies from.
constexpr int kSummaryPage1 = 49;
constexpr int kSummaryPage2 = 50;
constexpr int kPetitionPage1 = 0;
constexpr int kScheduleABTotals = 25;
constexpr int kScheduleEFSummary = 36;
constexpr int kScheduleIPage2 = 42;
constexpr int kScheduleJPage3 = 45;

// A field copied unchanged from another page (continuation 0).
struct FieldCopy {
  int field;
  int srcType;
  int srcField;
};

void CopyAll(StepPage& page, std::span<const FieldCopy> copies) {
  for (const auto& c : copies) page.CopyFrom(c.field, c.srcType, c.srcField);
}

}  // namespace

// Summary page 1: property, liabilities, income and expenses.
void Calc49(TAnswer& store, int) {
  StepPage page(store, kSummaryPage1);
  constexpr FieldCopy kProperty[] = {{10, kScheduleABTotals, 28},   // real estate
                                     {11, kScheduleABTotals, 36},   // personal property
                                     {12, kScheduleABTotals, 37}};  // all property
  CopyAll(page, kProperty);
  page.SetAmount(13, SecuredClaimsTotal(store));
  constexpr FieldCopy kUnsecured[] = {{14, kScheduleEFSummary, 8},    // priority claims
                                      {15, kScheduleEFSummary, 13}};  // nonpriority claims
  CopyAll(page, kUnsecured);
  page.SetAmount(16, page.Sum({13, 14, 15}));
  constexpr FieldCopy kIncomeExpenses[] = {{17, kScheduleIPage2, 52},  // combined income
                                           {18, kScheduleJPage3, 8}};  // total expenses
  CopyAll(page, kIncomeExpenses);
}

// Summary page 2: current monthly income from the means-test form of the chosen chapter
// (left as typed when no chapter box is ticked), and the Schedule E/F claims by type.
void Calc50(TAnswer& store, int) {
  StepPage page(store, kSummaryPage2);
  constexpr int kCurrentMonthlyIncome = 8;
  if (TickedAt(store, kPetitionPage1, 3))  // Chapter 7: Form 122A-1
    page.CopyFrom(kCurrentMonthlyIncome, 68, 20);
  if (TickedAt(store, kPetitionPage1, 6))  // Chapter 13: Form 122C-1
    page.CopyFrom(kCurrentMonthlyIncome, 80, 35);
  constexpr FieldCopy kClaimsByType[] = {
      {9, kScheduleEFSummary, 4},  {10, kScheduleEFSummary, 5},  {11, kScheduleEFSummary, 6},
      {12, kScheduleEFSummary, 9}, {13, kScheduleEFSummary, 10}, {14, kScheduleEFSummary, 11}};
  CopyAll(page, kClaimsByType);
  page.SetAmount(15, page.Sum({9, 10, 11, 12, 13, 14}));
}

// Declaration, Form 107 and Form 108: their header and signatures are all they compute.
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

namespace {

// A debtor's last name and suffix, fields lastField and lastField + 1 of the petition.
std::string LastNameAndSuffix(const TAnswer& store, int lastField) {
  return LastNameWithSuffix(TextAt(store, 0, lastField), TextAt(store, 0, lastField + 1));
}

}  // namespace

// Form 121 copies its fields from Form 101 page 1 (page type 0).
void Calc66(TAnswer& store, int) {
  StepPage page(store, 66);
  page.CopyRunFrom(0, 0, 0, 3);  // district, state, case number
  page.CopyRunFrom(3, 0, 8, 2);  // Debtor 1 first and middle name
  page.SetText(5, LastNameAndSuffix(store, 10));
  page.CopyRunFrom(6, 0, 26, 2);  // Debtor 2 first and middle name
  page.SetText(8, LastNameAndSuffix(store, 28));
  // The debtors' number fields.
  page.CopyRunFrom(14, 0, 18, 4);
  page.CopyRunFrom(33, 0, 22, 4);
  page.CopyRunFrom(52, 0, 36, 4);
  page.CopyRunFrom(71, 0, 40, 4);
}

}  // namespace tessaly
