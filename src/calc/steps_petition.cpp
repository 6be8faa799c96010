// Calculation steps: Form 101 (petition), 101A/101B (eviction statements), 103A/103B (filing-fee
// applications).
//
// The driver writes each page's header (debtor header or case caption) and signatures before
// calling the step, so the steps here only compute their own fields.
#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <string_view>

#include "calc/calc_steps.h"
#include "calc/header_copies.h"
#include "calc/override_groups.h"
#include "calc/step_page.h"
#include "case/creditor_blocks.h"
#include "services/strings.h"

namespace tessaly {

namespace {

constexpr int kPetition1 = 0;     // Form 101 page 1: names, court, chapter boxes
constexpr int kChapterBox7 = 3;   // p0[3..6]: the chapter boxes 7, 11, 12 and 13
constexpr int kChapterBoxes = 4;  //
constexpr int kAttorneyPage = 6;  // Form 101 page 7: the attorney's signature block
constexpr int kAttorneyDate = 5;
constexpr int kAttorneyName = 6;

// ---------------------------------------------------------------------------------------------
// Form 101 page 6: estimates of creditors, assets and liabilities.

int CountCreditors(const TAnswer& store) {
  std::set<std::string> names;
  auto collect = [&](const CreditorBlocks& row, int cont) {
    for (int f : row.firstFields) {
      if (f == 0) break;
      const auto& name = TextAt(store, row.type, f, cont);
      if (!name.empty()) names.insert(LowerLatin1(name));  // names differing only in case are one
    }
  };
  for (const auto& row : kCreditorBlocks) {
    if (!row.continuation) {
      collect(row, 0);
    } else {
      for (int k = 1; k <= store.PgCt(row.type); ++k) collect(row, k);
    }
  }
  return static_cast<int>(names.size());
}

double TotalAssets(const TAnswer& store) {
  return AmountAt(store, 17, 28) + AmountAt(store, 18, 52) + AmountAt(store, 19, 40) +
         AmountAt(store, 23, 32) + AmountAt(store, 24, 43) + SumAt(store, 25, {20, 27});
}

double TotalLiabilities(const TAnswer& store) {
  return SecuredClaimsTotal(store) + SumAt(store, 31, {39, 69}) +
         ContinuationSum(store, 32, {32, 63, 94}) + SumAt(store, 33, {33, 61, 89}) +
         ContinuationSum(store, 34, {32, 61, 90});
}

// The upper ends of the ranges of the form's estimate boxes; the box of range i is first + i.
// A value above the last end (or below the first start) ticks no box.
constexpr double kCreditorRangeEnds[] = {49,     99,     199,    999,     5'000,
                                         10'000, 25'000, 50'000, 100'000, 999'999};
constexpr double kDollarRangeEnds[] = {50'000,      100'000,     500'000,
                                       1'000'000,   10'000'000,  50'000'000,
                                       100'000'000, 500'000'000, 1'000'000'000};

// Index of the range that holds value (value >= lowest), or -1.
template <size_t N>
int RangeIndex(double value, double lowest, const double (&ends)[N]) {
  if (value < lowest) return -1;
  for (size_t i = 0; i < N; ++i)
    if (value <= ends[i]) return static_cast<int>(i);
  return -1;
}

// Ticks the box of range `index` of an estimate group and clears the others (none ticked
// when index is -1), unless the user overrode the group: then it stays as the user left it.
void TickOneO(TAnswer& store, StepPage& page, int firstBox, int index) {
  const std::span<const int> group = OverrideGroupOf(5, firstBox);
  if (GroupOverridden(store, 5, 0, group)) return;
  for (size_t i = 0; i < group.size(); ++i)
    page.SetTick(group[i], index >= 0 && static_cast<size_t>(index) == i);
}

// The first box of each estimate group (calc/override_groups.h lists the groups). The ranges
// above one billion (assets 32..34, liabilities 45..47) lie beyond the last range end, so
// the step only clears them.
constexpr int kCreditorBoxes = 13;
constexpr int kAssetBoxes = 23;
constexpr int kLiabilityBoxes = 35;
constexpr int kDebtor1Signature = 48;
constexpr int kDebtor2Signature = 50;

}  // namespace

void Calc0(TAnswer&, int) {}
void Calc1(TAnswer&, int) {}

void Calc2(TAnswer& store, int) {
  StepPage page(store, 2);
  page.CopyRunFrom(4, kPetition1, kChapterBox7, kChapterBoxes);
}

void Calc3(TAnswer&, int) {}
void Calc4(TAnswer&, int) {}

void Calc5(TAnswer& store, int) {
  StepPage page(store, 5);
  TickOneO(store, page, kCreditorBoxes, RangeIndex(CountCreditors(store), 1, kCreditorRangeEnds));
  // Whole dollars, truncated toward zero.
  TickOneO(store, page, kAssetBoxes,
           RangeIndex(std::trunc(TotalAssets(store)), 0, kDollarRangeEnds));
  TickOneO(store, page, kLiabilityBoxes,
           RangeIndex(std::trunc(TotalLiabilities(store)), 0, kDollarRangeEnds));
  page.SetTextO(kDebtor1Signature, DebtorSignature(store, 0));
  page.SetTextO(kDebtor2Signature, DebtorSignature(store, 1));
}

void Calc6(TAnswer& store, int) {
  StepPage page(store, 6);
  page.SetTextO(4, SignatureOf(page.Text(kAttorneyName)));
}

void Calc7(TAnswer& store, int) {
  StepPage page(store, 7);
  page.SetTextO(11, DebtorSignature(store, 0));
  page.SetTextO(16, DebtorSignature(store, 1));
}

void Calc8(TAnswer&, int) {}
void Calc9(TAnswer&, int) {}

void Calc10(TAnswer& store, int) {
  StepPage page(store, 10);
  page.CopyRunFrom(10, kPetition1, kChapterBox7, kChapterBoxes);
  page.SetAmount(24, page.Sum({14, 18, 20, 22}));
  page.SetTextO(29, SignatureOf(TextAt(store, kAttorneyPage, kAttorneyName)));
  page.SetTextO(30, TextAt(store, kAttorneyPage, kAttorneyDate));
}

void Calc11(TAnswer& store, int) {
  StepPage page(store, 11);
  page.CopyRunFrom(9, kPetition1, kChapterBox7, kChapterBoxes);
  page.SetAmount(23, page.Sum({15, 17, 19, 21}));
}

// Form 103B page 1, line 1 (size of the family): [10] "you", [11] "your spouse" and
// [12] "your dependents" are check boxes; field 13 holds the number of dependents that the
// ticked [12] stands for ("How many dependents?"), typed by the user; [14] is the total
// number of people.
void Calc12(TAnswer& store, int) {
  constexpr int kYou = 10, kSpouse = 11, kDependents = 12, kDependentCount = 13, kFamily = 14;
  StepPage page(store, 12);
  int family = (page.Ticked(kYou) ? 1 : 0) + (page.Ticked(kSpouse) ? 1 : 0);
  if (page.Ticked(kDependents)) family += std::max(0, IntAt(store, 12, kDependentCount));
  page.SetInt(kFamily, family);
  page.SetAmount(17, page.Sum({15, 16}));
  page.SetAmount(19, page.Amount(17) - page.Amount(18));
}

void Calc13(TAnswer&, int) {}
void Calc14(TAnswer&, int) {}

void Calc15(TAnswer& store, int) {
  StepPage page(store, 15);
  page.SetAmount(19, page.Sum({11, 13, 15, 17}));
}

}  // namespace tessaly
