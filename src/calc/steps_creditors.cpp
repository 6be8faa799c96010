// Calculation steps: Schedules D, E/F, G and H: creditor pages, page numbers and totals.
#include <algorithm>
#include <span>

#include "calc/calc_steps.h"
#include "calc/step_page.h"

namespace tessaly {

namespace {

// Schedule D: the claim amounts (column A) of the first page and of a continuation page.
constexpr int kSecuredClaimsP28[] = {37, 66};
constexpr int kSecuredTotalP28 = 69;
constexpr int kSecuredClaimsP29[] = {31, 61, 91};
constexpr int kSecuredPageTotal = 94;
constexpr int kSecuredGrandTotal = 95;  // printed on the last continuation page only

// Schedule D claim blocks (their first field) and, from it, the claim (column A), the value
// of the collateral (column B) and the unsecured portion (column C).
constexpr int kClaimBlocksP28[] = {11, 40};
constexpr int kClaimBlocksP29[] = {5, 35, 65};
constexpr int kClaimAmount = 26, kCollateralValue = 27, kUnsecuredPortion = 28;

// Column C of every block with a claim: the part the collateral does not cover, never below
// zero. A block without a claim keeps what its column C holds.
void WriteUnsecuredPortions(StepPage& page, std::span<const int> blocks) {
  for (const int block : blocks) {
    if (page.Text(block + kClaimAmount).empty()) continue;
    const double uncovered =
        page.Amount(block + kClaimAmount) - page.Amount(block + kCollateralValue);
    page.SetAmountO(block + kUnsecuredPortion, std::max(uncovered, 0.0));
  }
}

// Schedule E/F priority claims: the total claim, the priority amount and the nonpriority
// part written from them.
struct PriorityClaim {
  int total;
  int priority;
  int nonpriority;
};
constexpr PriorityClaim kPriorityClaimsP31[] = {{39, 40, 41}, {69, 70, 71}};
constexpr PriorityClaim kPriorityClaimsP32[] = {{32, 33, 34}, {63, 64, 65}, {94, 95, 96}};

// Schedule E/F claims as the summary counts them: the first of the claim's four type boxes
// and the amount added for each ticked box.
struct TypedClaim {
  int firstBox;
  int amount;
};
struct ClaimPages {
  int firstPageType;
  std::span<const TypedClaim> firstPageClaims;
  int continuationType;
  std::span<const TypedClaim> continuationClaims;
};
constexpr TypedClaim kTypedClaimsP31[] = {{34, 39}, {64, 69}};
constexpr TypedClaim kTypedClaimsP32[] = {{27, 32}, {58, 63}, {89, 94}};
constexpr TypedClaim kTypedClaimsP33[] = {{28, 33}, {56, 61}, {84, 89}};
constexpr TypedClaim kTypedClaimsP34[] = {{27, 32}, {56, 61}, {85, 90}};
constexpr ClaimPages kPriorityPages = {31, kTypedClaimsP31, 32, kTypedClaimsP32};
constexpr ClaimPages kNonpriorityPages = {33, kTypedClaimsP33, 34, kTypedClaimsP34};
constexpr int kClaimTypes = 4;

// The summary fields: the four priority types and their total, then the four nonpriority
// types and theirs.
constexpr int kFirstPriorityType = 4;
constexpr int kPriorityTotal = 8;
constexpr int kFirstNonpriorityType = 9;
constexpr int kNonpriorityTotal = 13;

void WriteNonpriorityParts(StepPage& page, std::span<const PriorityClaim> claims) {
  for (const PriorityClaim& c : claims)
    page.SetAmountO(c.nonpriority, page.Amount(c.total) - page.Amount(c.priority));
}

double ClaimsOfType(const TAnswer& store, int type, int cont, std::span<const TypedClaim> claims,
                    int typeIndex) {
  double sum = 0;
  for (const TypedClaim& c : claims)
    if (TickedAt(store, type, c.firstBox + typeIndex, cont))
      sum += AmountAt(store, type, c.amount, cont);
  return sum;
}

// The amounts of every claim of the given type on a first page and its continuation pages.
double ClaimsOfType(const TAnswer& store, const ClaimPages& pages, int typeIndex) {
  double sum = ClaimsOfType(store, pages.firstPageType, 0, pages.firstPageClaims, typeIndex);
  for (int k = 1; k <= store.PgCt(pages.continuationType); ++k)
    sum += ClaimsOfType(store, pages.continuationType, k, pages.continuationClaims, typeIndex);
  return sum;
}

// Writes the four type totals from firstField on, then their sum into totalField.
void WriteTypeTotals(StepPage& page, const ClaimPages& pages, int firstField, int totalField) {
  double total = 0;
  for (int i = 0; i < kClaimTypes; ++i) {
    page.SetAmount(firstField + i, ClaimsOfType(page.store(), pages, i));
    total += page.Amount(firstField + i);
  }
  page.SetAmount(totalField, total);
}

}  // namespace

void Calc28(TAnswer& store, int) {
  StepPage page(store, 28);
  WriteUnsecuredPortions(page, kClaimBlocksP28);
  page.SetAmount(kSecuredTotalP28, page.Sum(kSecuredClaimsP28));
  WriteSchedulePageNumbers(store, 28, 0);
}

void Calc29(TAnswer& store, int k) {
  StepPage page(store, 29, k);
  WriteUnsecuredPortions(page, kClaimBlocksP29);
  page.SetAmount(kSecuredPageTotal, page.Sum(kSecuredClaimsP29));
  const int count = store.PgCt(29);
  if (k == count) {
    page.SetAmount(kSecuredGrandTotal, SecuredClaimsTotal(store));
  } else {
    page.SetText(kSecuredGrandTotal, "");
  }
  WriteSchedulePageNumbers(store, 29, k);
}

void Calc30(TAnswer& store, int k) {
  WriteSchedulePageNumbers(store, 30, k);
}

void Calc31(TAnswer& store, int) {
  StepPage page(store, 31);
  WriteNonpriorityParts(page, kPriorityClaimsP31);
  WriteSchedulePageNumbers(store, 31, 0);
}

void Calc32(TAnswer& store, int k) {
  StepPage page(store, 32, k);
  WriteNonpriorityParts(page, kPriorityClaimsP32);
  WriteSchedulePageNumbers(store, 32, k);
}

void Calc33(TAnswer& store, int) {
  WriteSchedulePageNumbers(store, 33, 0);
}

void Calc34(TAnswer& store, int k) {
  WriteSchedulePageNumbers(store, 34, k);
}

void Calc35(TAnswer& store, int k) {
  WriteSchedulePageNumbers(store, 35, k);
}

void Calc36(TAnswer& store, int) {
  StepPage page(store, 36);
  WriteTypeTotals(page, kPriorityPages, kFirstPriorityType, kPriorityTotal);
  WriteTypeTotals(page, kNonpriorityPages, kFirstNonpriorityType, kNonpriorityTotal);
  WriteSchedulePageNumbers(store, 36, 0);
}

void Calc37(TAnswer& store, int) {
  WriteSchedulePageNumbers(store, 37, 0);
}

void Calc38(TAnswer& store, int k) {
  WriteSchedulePageNumbers(store, 38, k);
}

void Calc39(TAnswer& store, int) {
  WriteSchedulePageNumbers(store, 39, 0);
}

void Calc40(TAnswer& store, int k) {
  WriteSchedulePageNumbers(store, 40, k);
}

}  // namespace tessaly
