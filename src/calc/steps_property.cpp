// Calculation steps: Schedule A/B (property) and Schedule C (exemptions).
#include "calc/calc_steps.h"
#include "calc/step_page.h"

namespace tessaly {

namespace {

// Part 1, real estate: the current value of the portion owned of entries 1.1 to 1.3.
constexpr int kRealEstateP16[] = {32, 56};
constexpr int kRealEstateP17[] = {24};
constexpr int kRealEstateTotal = 28;  // page 17

// Part 2, vehicles: entries 3.1 and 3.2 on page 17, 3.3, 3.4, 4.1 and 4.2 on page 18.
constexpr int kVehiclesP17[] = {42, 54};
constexpr int kVehiclesP18[] = {15, 27, 40, 51};
constexpr int kVehiclesTotal = 52;  // page 18

// Part 3, personal and household items, lines 6 to 14.
constexpr int kHouseholdP19[] = {7, 11, 15, 19, 23, 27, 31, 35, 39};
constexpr int kHouseholdTotal = 40;  // page 19

// Part 4, financial assets, spread over pages 20 to 23.
constexpr int kFinancialP20[] = {7, 11, 13, 15, 17, 19, 21, 23, 25, 27, 31, 33, 35, 40, 43, 46};
constexpr int kFinancialP21[] = {7,  9,  11, 15, 17, 19, 21, 23, 25, 27, 31,
                                 33, 35, 37, 39, 41, 43, 45, 47, 51, 53, 55};
constexpr int kFinancialP22[] = {7, 9, 11, 15, 19, 23, 27, 28, 29, 33, 34, 35, 36, 37, 41};
constexpr int kFinancialP23[] = {8, 11, 14, 18, 22, 27, 31};
constexpr int kFinancialTotal = 32;  // page 23

// Part 5, business-related property: two lines on page 23, the rest on page 24.
constexpr int kBusinessP23[] = {38, 42};
constexpr int kBusinessP24[] = {7, 11, 16, 19, 22, 28, 32, 34, 36, 38, 40, 42};
constexpr int kBusinessTotal = 43;  // page 24

// Part 6, farm and commercial fishing property: one line on page 24, the rest on page 25.
constexpr int kFarmP24 = 49;
constexpr int kFarmP25[] = {7, 11, 15, 19};
constexpr int kFarmTotal = 20;  // page 25

// Part 7, everything else.
constexpr int kOtherP25[] = {24, 25, 26};
constexpr int kOtherTotal = 27;  // page 25

// Part 8 on page 25: the part totals copied in order, from real estate to Part 7.
struct PartTotal {
  int field;
  int srcType;
  int srcField;
};
constexpr PartTotal kPartTotalCopies[] = {
    {28, 17, kRealEstateTotal}, {29, 18, kVehiclesTotal}, {30, 19, kHouseholdTotal},
    {31, 23, kFinancialTotal},  {32, 24, kBusinessTotal}, {33, 25, kFarmTotal},
    {34, 25, kOtherTotal},
};
constexpr int kRealEstateCopy = 28;
constexpr int kPersonalPropertyCopies[] = {29, 30, 31, 32, 33, 34};
constexpr int kPersonalProperty = 35;
constexpr int kPersonalPropertyAgain = 36;
constexpr int kAllProperty = 37;

}  // namespace

void Calc16(TAnswer&, int) {}  // caption only

void Calc17(TAnswer& store, int) {
  StepPage page(store, 17);
  page.SetAmountO(kRealEstateTotal, SumAt(store, 16, kRealEstateP16) + page.Sum(kRealEstateP17));
}

void Calc18(TAnswer& store, int) {
  StepPage page(store, 18);
  page.SetAmountO(kVehiclesTotal, SumAt(store, 17, kVehiclesP17) + page.Sum(kVehiclesP18));
}

void Calc19(TAnswer& store, int) {
  StepPage page(store, 19);
  page.SetAmountO(kHouseholdTotal, page.Sum(kHouseholdP19));
}

void Calc20(TAnswer&, int) {}  // header only
void Calc21(TAnswer&, int) {}  // header only
void Calc22(TAnswer&, int) {}  // header only

void Calc23(TAnswer& store, int) {
  StepPage page(store, 23);
  page.SetAmountO(kFinancialTotal, SumAt(store, 20, kFinancialP20) +
                                       SumAt(store, 21, kFinancialP21) +
                                       SumAt(store, 22, kFinancialP22) + page.Sum(kFinancialP23));
}

void Calc24(TAnswer& store, int) {
  StepPage page(store, 24);
  page.SetAmountO(kBusinessTotal, SumAt(store, 23, kBusinessP23) + page.Sum(kBusinessP24));
}

void Calc25(TAnswer& store, int) {
  StepPage page(store, 25);
  page.SetAmountO(kFarmTotal, AmountAt(store, 24, kFarmP24) + page.Sum(kFarmP25));
  page.SetAmountO(kOtherTotal, page.Sum(kOtherP25));
  for (const PartTotal& c : kPartTotalCopies) page.CopyFrom(c.field, c.srcType, c.srcField);
  page.SetAmount(kPersonalProperty, page.Sum(kPersonalPropertyCopies));
  page.SetAmount(kPersonalPropertyAgain, page.Amount(kPersonalProperty));
  page.SetAmount(kAllProperty, page.Sum({kRealEstateCopy, kPersonalPropertyAgain}));
}

void Calc26(TAnswer& store, int) {
  WriteSchedulePageNumbers(store, 26, 0);
}

void Calc27(TAnswer& store, int k) {
  WriteSchedulePageNumbers(store, 27, k);
}

}  // namespace tessaly
