// Calculation steps: Means test: Forms 122A-1, 122A-1Supp, 122A-2, 122C-1, 122C-2.
// Several steps also write boxes and copies on earlier pages of their form: Calc68 and Calc69
// write 122A-1 page 1 (type 67), Calc69 page 2 (68), Calc78 122A-2 pages 1 and 8 (70, 77),
// Calc81 122C-1 page 1 (79). The figures by state, county and household size come from the
// means-test folder (calc/means_test_data.h).
#include <algorithm>
#include <span>
#include <string>

#include "calc/calc_steps.h"
#include "calc/conversions.h"
#include "calc/district_multipliers.h"
#include "calc/means_test_figures.h"
#include "calc/means_test_lookups.h"
#include "calc/step_page.h"
#include "calc/transportation_rules.h"

namespace tessaly {

namespace {

// Page types.
constexpr int kPetition1 = 1;  // its field 50: the state of the debtor's address
constexpr int kSummary = 49;   // its field 15: total nonpriority unsecured claims
constexpr int k122A1Page1 = 67;
constexpr int k122A1Page2 = 68;
constexpr int k122A2Page1 = 70;
constexpr int k122A2Page2 = 71;
constexpr int k122A2Page3 = 72;
constexpr int k122A2Page4 = 73;
constexpr int k122A2Page5 = 74;
constexpr int k122A2Page6 = 75;
constexpr int k122A2Page7 = 76;
constexpr int k122A2Page8 = 77;
constexpr int k122C1Page1 = 79;
constexpr int k122C1Page2 = 80;
constexpr int k122C1Page3 = 81;
constexpr int k122C2Page1 = 82;
constexpr int k122C2Page2 = 83;
constexpr int k122C2Page3 = 84;
constexpr int k122C2Page4 = 85;
constexpr int k122C2Page5 = 86;
constexpr int k122C2Page6 = 87;

constexpr int kPetitionState = 50;
constexpr int kStateOf122A = 23;  // p68[23]
constexpr int kStateOf122C = 4;   // p81[4]

// Form 122C-2 page 3, field 32: the box "claim the public transportation allowance", the
// counterpart of p72[26] on Form 122A-2. Fields 0..31 of the page hold the header, lines 11
// to 15 of the form; 32 is the first free field.
constexpr int k122C2PublicTransportationBox = 32;
// The first description lines of vehicles 1 and 2 on that page (lines 13 and 13d).
constexpr int k122C2Vehicle1 = 8;
constexpr int k122C2Vehicle2 = 19;

constexpr double kPlanMonths = 60;
constexpr double kYearMonths = 12;
constexpr double kNonpriorityShare = 0.25;

void Empty(StepPage& page, std::initializer_list<int> fields) {
  for (int f : fields) page.SetText(f, "");
}

void EmptyRange(StepPage& page, int first, int last) {
  for (int f = first; f <= last; ++f) page.SetText(f, "");
}

void EmptyO(StepPage& page, std::initializer_list<int> fields) {
  for (int f : fields) page.SetTextO(f, "");
}

void CopyAmount(StepPage& page, int field, int from) {
  page.SetAmount(field, page.Amount(from));
}

// "A − B, not below 0".
void SetNotBelowZero(StepPage& page, int field, double amount) {
  page.SetAmount(field, std::max(0.0, amount));
}

// Exactly one of two boxes ticked.
void TickOneOf(StepPage& page, int ticked, int cleared) {
  page.SetTick(ticked, true);
  page.SetTick(cleared, false);
}

// The vehicle ownership allowance, for a vehicle described in `description`, else nothing.
void SetOwnershipO(StepPage& page, int field, int description) {
  if (page.Text(description).empty()) {
    page.SetTextO(field, "");
  } else {
    page.SetNumberO(field, StandardFigure(Standard::kVehicleOwnership));
  }
}

// Lines of business and rental income: result = gross − expenses, then the copy of the result.
struct NetIncomeLine {
  int gross, expenses, net, copy;
};

void NetIncome(StepPage& page, std::span<const NetIncomeLine> lines) {
  for (const auto& l : lines) page.SetAmount(l.net, page.Amount(l.gross) - page.Amount(l.expenses));
  for (const auto& l : lines) CopyAmount(page, l.copy, l.net);
}

// Number of vehicles claimed from the boxes "1" and "2 or more".
int VehiclesClaimed(bool one, bool twoOrMore) {
  return twoOrMore ? 2 : (one ? 1 : 0);
}

// Housing and utilities, the same lines on Forms 122A-2 and 122C-2, from the county in field
// `base`: the insurance-and-operating allowance (base + 1) and the mortgage-or-rent allowance
// (base + 2) by household size, state and county; the average monthly payments on secured
// debts of the home (base + 4, + 6, + 8) added at base + 9 and copied to base + 10; what is
// left of the mortgage allowance, not below zero, at base + 11, copied to base + 12.
void HousingAndUtilities(StepPage& page, int household, const std::string& state, int base) {
  const std::string& county = page.Text(base);
  page.SetAmountO(base + 1, GetAllowableHousingExpenses(household, state, county, true));
  page.SetAmountO(base + 2, GetAllowableHousingExpenses(household, state, county, false));
  page.SetAmount(base + 9, page.Sum({base + 4, base + 6, base + 8}));
  CopyAmount(page, base + 10, base + 9);
  SetNotBelowZero(page, base + 11, page.Amount(base + 2) - page.Amount(base + 10));
  CopyAmount(page, base + 12, base + 11);
}

}  // namespace

// Form 122A-1 page 1: net business and rental income of both columns.
void Calc67(TAnswer& store, int) {
  constexpr NetIncomeLine kLines[] = {
      {24, 25, 26, 30}, {27, 28, 29, 31}, {32, 33, 34, 38}, {35, 36, 37, 39}};
  StepPage page(store, k122A1Page1);
  NetIncome(page, kLines);
}

// Form 122A-1 page 2: current monthly income and the comparison with the median income.
void Calc68(TAnswer& store, int) {
  constexpr int kDebtor1Page1[] = {18, 20, 22, 30, 38, 40};
  constexpr int kDebtor1[] = {4, 8, 11, 14, 16};
  constexpr int kDebtor2Page1[] = {19, 21, 23, 31, 39, 41};
  constexpr int kDebtor2[] = {5, 9, 12, 15, 17};
  StepPage page(store, k122A1Page2);
  StepPage page1(store, k122A1Page1);
  page.SetAmount(18, page1.Sum(kDebtor1Page1) + page.Sum(kDebtor1));
  page.SetAmount(19, page1.Sum(kDebtor2Page1) + page.Sum(kDebtor2));
  page.SetAmount(20, page.Amount(18) + page.Amount(19));
  CopyAmount(page, 21, 20);
  page.SetAmount(22, page.Amount(21) * kYearMonths);
  page.SetTextO(23, TextAt(store, kPetition1, kPetitionState));
  page.SetAmountO(25, GetMedianIncome(page.Text(23), IntAt(store, k122A1Page2, 24)));
  if (page.Amount(25) >= page.Amount(22)) {
    TickOneOf(page, 26, 27);
    TickOneOf(page1, 9, 10);  // no presumption of abuse
  } else {
    TickOneOf(page, 27, 26);
    TickOneOf(page1, 10, 9);  // decided by Form 122A-2
  }
}

// Form 122A-1Supp: the exemption from the presumption of abuse empties Form 122A-1.
void Calc69(TAnswer& store, int) {
  StepPage page(store, 69);
  StepPage page1(store, k122A1Page1);
  if (page.Ticked(19)) {
    Empty(page1, {9, 10});
    page1.SetTick(11, true);
    EmptyRange(page1, 13, 41);
    StepPage page2(store, k122A1Page2);
    EmptyRange(page2, 4, 27);
  } else {
    page1.SetTick(11, false);
  }
}

// Form 122A-2 page 1: current monthly income after the marital adjustment.
void Calc70(TAnswer& store, int) {
  StepPage page(store, k122A2Page1);
  page.SetAmount(12, AmountAt(store, k122A1Page2, 20));
  page.SetAmount(25, page.Sum({20, 22, 24}));
  CopyAmount(page, 26, 25);
  page.SetAmount(27, page.Amount(12) - page.Amount(26));
}

// Form 122A-2 page 2: national standards and out-of-pocket health care.
void Calc71(TAnswer& store, int) {
  StepPage page(store, k122A2Page2);
  page.SetAmountO(5, NationalStandardAllowance(IntAt(store, k122A2Page2, 4)));
  page.SetAmountO(6, StandardFigure(Standard::kHealthCareUnder65));
  page.SetAmount(8, IntAt(store, k122A2Page2, 7) * page.Amount(6));
  CopyAmount(page, 9, 8);
  page.SetAmountO(10, StandardFigure(Standard::kHealthCare65AndOlder));
  page.SetAmount(12, IntAt(store, k122A2Page2, 11) * page.Amount(10));
  CopyAmount(page, 13, 12);
  page.SetAmount(14, page.Amount(9) + page.Amount(13));
  CopyAmount(page, 15, 14);
}

// Form 122A-2 page 3: housing and utilities.
void Calc72(TAnswer& store, int) {
  StepPage page(store, k122A2Page3);
  HousingAndUtilities(page, IntAt(store, k122A2Page2, 4), TextAt(store, k122A1Page2, kStateOf122A),
                      4);
}

// Form 122A-2 page 4: vehicles and public transportation (with the operating expense on page 3).
void Calc73(TAnswer& store, int) {
  StepPage page(store, k122A2Page4);
  StepPage page3(store, k122A2Page3);
  const std::string& state = TextAt(store, k122A1Page2, kStateOf122A);
  const std::string& county = page3.Text(4);
  if (page3.Ticked(20)) {  // no vehicle expense
    page3.SetText(23, "");
    EmptyRange(page, 4, 19);
    // The second vehicle's results too: left from an earlier run, line 25 would still
    // count in the total allowances.
    EmptyRange(page, 22, 25);
  } else {
    const int vehicles = VehiclesClaimed(page3.Ticked(21), page3.Ticked(22));
    page3.SetAmountO(23, TransportationAllowance(vehicles, state, county));
    SetOwnershipO(page, 6, 4);
    page.SetAmount(11, page.Amount(8) + page.Amount(10));
    CopyAmount(page, 12, 11);
    SetNotBelowZero(page, 13, page.Amount(6) - page.Amount(12));
    CopyAmount(page, 14, 13);
    if (page3.Ticked(21)) {  // one vehicle
      EmptyO(page, {17});
      Empty(page, {22, 23, 24, 25});
    } else {
      SetOwnershipO(page, 17, 15);
      page.SetAmount(22, page.Amount(19) + page.Amount(21));
      CopyAmount(page, 23, 22);
      SetNotBelowZero(page, 24, page.Amount(17) - page.Amount(23));
      CopyAmount(page, 25, 24);
    }
  }
  if (page3.Ticked(26)) {
    page.SetAmountO(26, TransportationAllowance(0, state, county));
  } else {
    page.SetTextO(26, "");
  }
}

// Form 122A-2 page 5: total of the expense allowances under the standards.
void Calc74(TAnswer& store, int) {
  StepPage page(store, k122A2Page5);
  page.SetAmount(
      12, SumAt(store, k122A2Page2, {5, 15}) + SumAt(store, k122A2Page3, {5, 16, 17, 23}) +
              SumAt(store, k122A2Page4, {14, 25, 26, 27}) + page.Sum({4, 5, 6, 7, 8, 9, 10, 11}));
}

// Form 122A-2 page 6: additional expense deductions.
void Calc75(TAnswer& store, int) {
  StepPage page(store, k122A2Page6);
  page.SetAmount(7, page.Sum({4, 5, 6}));
  CopyAmount(page, 8, 7);
  page.SetAmount(18, page.Sum({8, 12, 13, 14, 15, 16, 17}));
}

// Form 122A-2 page 7: deductions for debt payment.
void Calc76(TAnswer& store, int) {
  StepPage page(store, k122A2Page7);
  page.SetAmount(4, AmountAt(store, k122A2Page3, 14));
  page.SetAmount(5, AmountAt(store, k122A2Page4, 12));
  page.SetAmount(6, AmountAt(store, k122A2Page4, 23));
  page.SetAmount(22, page.Sum({4, 5, 6, 11, 16, 21}));
  CopyAmount(page, 23, 22);
  if (!page.Ticked(24)) {  // debts secured by property necessary for support: cure amounts
    page.SetAmount(29, page.Amount(28) / kPlanMonths);
    page.SetAmount(33, page.Amount(32) / kPlanMonths);
    page.SetAmount(37, page.Amount(36) / kPlanMonths);
    page.SetAmount(38, page.Sum({29, 33, 37}));
    CopyAmount(page, 39, 38);
  } else {
    Empty(page, {29, 33, 37, 38, 39});
  }
  page.SetAmount(43, page.Amount(42) / kPlanMonths);
}

// Form 122A-2 page 8: administrative expenses of a Chapter 13 case and disposable income.
void Calc77(TAnswer& store, int) {
  StepPage page(store, k122A2Page8);
  page.SetNumberO(7, store.DistrictMultiplier);
  page.SetAmount(8, page.Amount(6) * page.Amount(7) / 100);
  CopyAmount(page, 9, 8);
  page.SetAmount(10, SumAt(store, k122A2Page7, {23, 39, 43}) + page.Amount(9));
  page.SetAmount(11, AmountAt(store, k122A2Page5, 12));
  page.SetAmount(12, AmountAt(store, k122A2Page6, 18));
  CopyAmount(page, 13, 10);
  page.SetAmount(14, page.Sum({11, 12, 13}));
  CopyAmount(page, 15, 14);
  page.SetAmount(16, AmountAt(store, k122A2Page1, 27));
  CopyAmount(page, 17, 15);
  page.SetAmount(18, page.Amount(16) - page.Amount(17));
  CopyAmount(page, 19, 18);
  page.SetAmount(20, page.Amount(19) * kPlanMonths);
  CopyAmount(page, 21, 20);
}

// Form 122A-2 page 9: the presumption of abuse, by the 60-month disposable income.
void Calc78(TAnswer& store, int) {
  StepPage page(store, 78);
  StepPage page1(store, k122A2Page1);
  StepPage page8(store, k122A2Page8);
  const double disposable = page8.Amount(21);
  page.SetTextO(4, "");
  EmptyRange(page, 5, 8);
  if (disposable < StandardFigure(Standard::kThresholdLow)) {
    page8.SetTick(22, true);
    Empty(page8, {23, 24});
    TickOneOf(page1, 9, 10);  // no presumption
  } else if (disposable > StandardFigure(Standard::kThresholdHigh)) {
    page8.SetTick(23, true);
    Empty(page8, {22, 24});
    TickOneOf(page1, 10, 9);  // presumption
  } else {
    page8.SetTick(24, true);
    Empty(page8, {22, 23});
    page.SetAmountO(4, AmountAt(store, kSummary, 15));
    page.SetAmount(5, page.Amount(4) * kNonpriorityShare);
    CopyAmount(page, 6, 5);
    if (page.Amount(6) > disposable) {
      TickOneOf(page, 7, 8);
      TickOneOf(page1, 9, 10);
    } else {
      TickOneOf(page, 8, 7);
      TickOneOf(page1, 10, 9);
    }
  }
}

// Form 122C-1 page 1: net business and rental income of both columns.
void Calc79(TAnswer& store, int) {
  constexpr NetIncomeLine kLines[] = {
      {22, 23, 24, 28}, {25, 26, 27, 29}, {30, 31, 32, 36}, {33, 34, 35, 37}};
  StepPage page(store, k122C1Page1);
  NetIncome(page, kLines);
}

// Form 122C-1 page 2: current monthly income.
void Calc80(TAnswer& store, int) {
  constexpr int kDebtor1Page1[] = {16, 18, 20, 28, 36};
  constexpr int kDebtor1[] = {4, 6, 10, 13, 16, 18};
  constexpr int kDebtor2Page1[] = {17, 19, 21, 29, 37};
  constexpr int kDebtor2[] = {5, 7, 11, 14, 17, 19};
  StepPage page(store, k122C1Page2);
  page.SetAmount(20, SumAt(store, k122C1Page1, kDebtor1Page1) + page.Sum(kDebtor1));
  page.SetAmount(21, SumAt(store, k122C1Page1, kDebtor2Page1) + page.Sum(kDebtor2));
  page.SetAmount(22, page.Amount(20) + page.Amount(21));
  CopyAmount(page, 23, 22);
  page.SetAmount(33, page.Sum({28, 30, 32}));
  CopyAmount(page, 34, 33);
  page.SetAmount(35, page.Amount(23) - page.Amount(34));
  CopyAmount(page, 36, 35);
  page.SetAmount(37, page.Amount(36) * kYearMonths);
}

// Form 122C-1 page 3: median income and the commitment period.
void Calc81(TAnswer& store, int) {
  StepPage page(store, k122C1Page3);
  StepPage page1(store, k122C1Page1);
  page.SetTextO(4, TextAt(store, kPetition1, kPetitionState));
  page.SetAmountO(6, GetMedianIncome(page.Text(4), IntAt(store, k122C1Page3, 5)));
  if (page.Amount(6) >= AmountAt(store, k122C1Page2, 37)) {
    TickOneOf(page1, 9, 10);
  } else {
    TickOneOf(page1, 10, 9);
  }
  page.SetAmount(9, AmountAt(store, k122C1Page2, 22));
  page.SetTextO(10, TickedAt(store, k122C1Page2, 26) ? TextAt(store, k122C1Page2, 34) : "");
  page.SetAmount(11, page.Amount(9) - page.Amount(10));
  CopyAmount(page, 12, 11);
  page.SetAmount(13, page.Amount(12) * kYearMonths);
  CopyAmount(page, 14, 6);
  if (page.Amount(14) > page.Amount(13)) {
    TickOneOf(page1, 11, 12);  // commitment period of 3 years
  } else {
    TickOneOf(page1, 12, 11);  // 5 years
  }
}

// Form 122C-2 page 1: national standards.
void Calc82(TAnswer& store, int) {
  StepPage page(store, k122C2Page1);
  page.SetAmountO(11, NationalStandardAllowance(IntAt(store, k122C2Page1, 10)));
}

// Form 122C-2 page 2: out-of-pocket health care, housing and utilities.
void Calc83(TAnswer& store, int) {
  StepPage page(store, k122C2Page2);
  page.SetAmountO(4, StandardFigure(Standard::kHealthCareUnder65));
  page.SetAmount(6, IntAt(store, k122C2Page2, 5) * page.Amount(4));
  CopyAmount(page, 7, 6);
  page.SetAmountO(8, StandardFigure(Standard::kHealthCare65AndOlder));
  page.SetAmount(10, IntAt(store, k122C2Page2, 9) * page.Amount(8));
  CopyAmount(page, 11, 10);
  page.SetAmount(12, page.Amount(7) + page.Amount(11));
  CopyAmount(page, 13, 12);
  HousingAndUtilities(page, IntAt(store, k122C2Page1, 10), TextAt(store, k122C1Page3, kStateOf122C),
                      14);
}

// Form 122C-2 page 3: vehicles and public transportation.
void Calc84(TAnswer& store, int) {
  StepPage page(store, k122C2Page3);
  const std::string& state = TextAt(store, k122C1Page3, kStateOf122C);
  const std::string& county = TextAt(store, k122C2Page2, 14);
  if (page.Ticked(4)) {  // no vehicle
    EmptyO(page, {7, 10});
    EmptyRange(page, 15, 18);
    EmptyO(page, {21});
    EmptyRange(page, 26, 29);
  } else {
    const int vehicles = VehiclesClaimed(page.Ticked(5), page.Ticked(6));
    page.SetAmountO(7, TransportationAllowance(vehicles, state, county));
    // The ownership allowance only for a vehicle described, as on Form 122A-2.
    SetOwnershipO(page, 10, k122C2Vehicle1);
    page.SetAmount(15, page.Amount(12) + page.Amount(14));
    CopyAmount(page, 16, 15);
    SetNotBelowZero(page, 17, page.Amount(10) - page.Amount(16));
    CopyAmount(page, 18, 17);
    if (page.Ticked(5)) {  // one vehicle
      EmptyO(page, {21});
      EmptyRange(page, 26, 29);
    } else {
      SetOwnershipO(page, 21, k122C2Vehicle2);
      page.SetAmount(26, page.Amount(23) + page.Amount(25));
      CopyAmount(page, 27, 26);
      SetNotBelowZero(page, 28, page.Amount(21) - page.Amount(27));
      CopyAmount(page, 29, 28);
    }
  }
  if (page.Ticked(k122C2PublicTransportationBox)) {
    page.SetAmountO(30, TransportationAllowance(0, state, county));
  } else {
    page.SetTextO(30, "");
  }
}

// Form 122C-2 page 4: total of the expense allowances under the standards.
void Calc85(TAnswer& store, int) {
  StepPage page(store, k122C2Page4);
  page.SetAmount(12, AmountAt(store, k122C2Page1, 11) +
                         SumAt(store, k122C2Page2, {13, 15, 26, 27}) +
                         SumAt(store, k122C2Page3, {7, 18, 29, 30, 31}) +
                         page.Sum({4, 5, 6, 7, 8, 9, 10, 11}));
  page.SetAmount(16, page.Sum({13, 14, 15}));
  CopyAmount(page, 17, 16);
}

// Form 122C-2 page 5: additional expense deductions and payments on secured claims.
void Calc86(TAnswer& store, int) {
  StepPage page(store, k122C2Page5);
  page.SetAmount(8, SumAt(store, k122C2Page4, {17, 21, 22}) + page.Sum({4, 5, 6, 7}));
  page.SetAmount(9, AmountAt(store, k122C2Page2, 24));
  page.SetAmount(10, AmountAt(store, k122C2Page3, 16));
  page.SetAmount(11, AmountAt(store, k122C2Page3, 27));
  page.SetAmount(27, page.Sum({9, 10, 11, 16, 21, 26}));
  CopyAmount(page, 28, 27);
}

// Form 122C-2 page 6: cure amounts, priority claims, administrative expenses, total deductions.
void Calc87(TAnswer& store, int) {
  StepPage page(store, k122C2Page6);
  if (page.Ticked(5)) {
    page.SetAmount(9, page.Amount(8) / kPlanMonths);
    page.SetAmount(13, page.Amount(12) / kPlanMonths);
    page.SetAmount(17, page.Amount(16) / kPlanMonths);
    page.SetAmount(18, page.Sum({9, 13, 17}));
    CopyAmount(page, 19, 18);
  } else {
    Empty(page, {9, 13, 17, 18, 19});
  }
  if (page.Ticked(21)) {
    page.SetAmount(23, page.Amount(22) / kPlanMonths);
  } else {
    Empty(page, {23});
  }
  page.SetNumberO(25, store.DistrictMultiplier);
  page.SetAmount(26, page.Amount(24) * page.Amount(25) / 100);
  CopyAmount(page, 27, 26);
  page.SetAmount(28, AmountAt(store, k122C2Page5, 28) + page.Sum({19, 23, 27}));
  page.SetAmount(29, AmountAt(store, k122C2Page4, 12));
  page.SetAmount(30, AmountAt(store, k122C2Page5, 8));
  CopyAmount(page, 31, 28);
  page.SetAmount(32, page.Sum({29, 30, 31}));
  CopyAmount(page, 33, 32);
}

// Form 122C-2 page 7: monthly disposable income.
void Calc88(TAnswer& store, int) {
  StepPage page(store, 88);
  page.SetAmount(4, AmountAt(store, k122C1Page2, 35));
  page.SetAmountO(5, SumAt(store, k122C1Page1, {20, 21}));
  page.SetAmount(7, AmountAt(store, k122C2Page6, 33));
  page.SetAmount(14, page.Sum({9, 11, 13}));
  CopyAmount(page, 15, 14);
  page.SetAmount(16, page.Sum({5, 6, 7, 15}));
  CopyAmount(page, 17, 16);
  page.SetAmount(18, page.Amount(4) - page.Amount(17));
}

// Form 122C-2 page 8: only the signatures, which the page header copies.
void Calc89(TAnswer&, int) {}

}  // namespace tessaly
