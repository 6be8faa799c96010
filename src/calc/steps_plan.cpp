// Calculation steps: Chapter 13 plan (Form 113), its exhibit and continuation pages.
#include <algorithm>
#include <array>
#include <string>

#include "calc/calc_steps.h"
#include "calc/step_page.h"

namespace tessaly {

namespace {

constexpr int kPetitionPage1 = 0;
constexpr int kCaseNumber = 2;

// The plan pages' own header: the debtor's name and the case number.
constexpr int kNameField = 0;
constexpr int kCaseNumberField = 1;

// Debtor 1's first name, then the middle and last names when given; no suffix.
std::string PlanDebtorName(const TAnswer& store) {
  std::string name = TextAt(store, kPetitionPage1, 8);
  for (int field : {9, 10}) {
    const std::string& part = TextAt(store, kPetitionPage1, field);
    if (!part.empty()) name += " " + part;
  }
  return name;
}

void WritePlanHeader(StepPage& page) {
  page.SetText(kNameField, PlanDebtorName(page.store()));
  page.CopyFrom(kCaseNumberField, kPetitionPage1, kCaseNumber);
}

void PlanPage(TAnswer& store, int type) {
  StepPage page(store, type);
  WritePlanHeader(page);
}

// A continuation page of the plan: header, its number k and the count of its own page type.
void PlanContinuationPage(TAnswer& store, int type, int k) {
  StepPage page(store, type, k);
  WritePlanHeader(page);
  page.SetIntO(2, k);
  page.SetIntO(3, store.PgCt(type));
}

// The exhibit's lines: amounts of an item on its plan page plus the amount column of each
// continuation page of that item (row j of a continuation page at first + stride * j).
constexpr int kNoField = -1;
struct ExhibitLine {
  int field;
  int planPage;
  std::array<int, 2> planAmounts;  // kNoField where the item has only one amount
  int contType;
  int rows;
  int firstAmount;
  int stride;
};

constexpr ExhibitLine kExhibitLines[] = {
    {0, 98, {26, 35}, 106, 8, 12, 9},          // 3.1 maintenance and cure
    {1, 99, {12, 21}, 107, 11, 12, 9},         // 3.2 valuation of security
    {2, 99, {31, 39}, 108, 8, 11, 8},          // 3.3 secured claims excluded
    {3, 100, {19, kNoField}, 109, 2, 19, 16},  // 3.4 lien avoidance
    {4, 101, {11, 13}, 111, 18, 5, 2},         // attorney's fees, priority claims, 4.5
    {6, 102, {9, 15}, 112, 9, 9, 6},           // 5.2 maintenance on nonpriority claims
    {7, 102, {22, 27}, 113, 19, 8, 5},         // 5.3 separately classified claims
    {8, 103, {10, 19}, 114, 8, 12, 9},         // 6.1 executory contracts
};

double ExhibitLineAmount(const TAnswer& store, const ExhibitLine& line) {
  double total = 0;
  for (int f : line.planAmounts)
    if (f != kNoField) total += AmountAt(store, line.planPage, f);
  for (int k = 1; k <= store.PgCt(line.contType); ++k)
    for (int j = 0; j < line.rows; ++j)
      total += AmountAt(store, line.contType, line.firstAmount + line.stride * j, k);
  return total;
}

// Plan 5.1, nonpriority unsecured claims not separately classified: three choices, each a
// check box with its amount; the largest amount of the ticked choices is paid.
constexpr int kNonpriorityPage = 101;
struct NonpriorityChoice {
  int box;
  int amount;
};
constexpr NonpriorityChoice kNonpriorityChoices[] = {
    {14, 15},  // the sum of $...
    // The percentage choice: box 16 precedes its percentage (17) and its estimated payment
    // (18) on the form line, as box 14 precedes amount 15 and box 19 precedes amount 20.
    {16, 18},
    {19, 20},  // the funds remaining; the liquidation amount
};

double NonpriorityPayment(const TAnswer& store) {
  double highest = 0;
  for (const auto& choice : kNonpriorityChoices)
    if (TickedAt(store, kNonpriorityPage, choice.box))
      highest = std::max(highest, AmountAt(store, kNonpriorityPage, choice.amount));
  return highest;
}

constexpr int kExhibitPage = 105;
constexpr int kNonpriorityLine = 5;
constexpr int kExhibitTotal = 10;  // of lines 0..9; line 9 is typed by the user

}  // namespace

// Plan page 1: the case caption only.
void Calc97(TAnswer&, int) {}

void Calc98(TAnswer& store, int) {
  PlanPage(store, 98);
}
void Calc99(TAnswer& store, int) {
  PlanPage(store, 99);
}
void Calc100(TAnswer& store, int) {
  PlanPage(store, 100);
}
void Calc101(TAnswer& store, int) {
  PlanPage(store, 101);
}
void Calc102(TAnswer& store, int) {
  PlanPage(store, 102);
}
void Calc103(TAnswer& store, int) {
  PlanPage(store, 103);
}

// Plan signature page: the debtors' signatures come with the page header; the attorney's
// signature and date are taken from the petition.
void Calc104(TAnswer& store, int) {
  StepPage page(store, 104);
  WritePlanHeader(page);
  page.SetTextO(6, TextAt(store, 6, 4));
  page.SetTextO(7, TextAt(store, 6, 5));
}

// Exhibit: estimated trustee payments.
void Calc105(TAnswer& store, int) {
  StepPage page(store, kExhibitPage);
  for (const auto& line : kExhibitLines) {
    if (line.field == kNonpriorityLine + 1)
      page.SetAmount(kNonpriorityLine, NonpriorityPayment(store));
    page.SetAmount(line.field, ExhibitLineAmount(store, line));
  }
  page.SetAmount(kExhibitTotal, page.Sum({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

void Calc106(TAnswer& store, int k) {
  PlanContinuationPage(store, 106, k);
}
void Calc107(TAnswer& store, int k) {
  PlanContinuationPage(store, 107, k);
}
void Calc108(TAnswer& store, int k) {
  PlanContinuationPage(store, 108, k);
}
void Calc109(TAnswer& store, int k) {
  PlanContinuationPage(store, 109, k);
}
void Calc110(TAnswer& store, int k) {
  PlanContinuationPage(store, 110, k);
}
void Calc111(TAnswer& store, int k) {
  PlanContinuationPage(store, 111, k);
}
void Calc112(TAnswer& store, int k) {
  PlanContinuationPage(store, 112, k);
}
void Calc113(TAnswer& store, int k) {
  PlanContinuationPage(store, 113, k);
}
void Calc114(TAnswer& store, int k) {
  PlanContinuationPage(store, 114, k);
}

}  // namespace tessaly
