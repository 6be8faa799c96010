// Calculation steps: Schedules I (income), J and J-2 (expenses).
#include <array>

#include "calc/calc_steps.h"
#include "calc/step_page.h"

namespace tessaly {

namespace {

// Schedule I: page 1 holds the gross wages, page 2 the deductions, other income and totals.
constexpr int kIncomePage1 = 41;
constexpr int kIncomePage2 = 42;

// One column of Schedule I page 2 (Debtor 1, or Debtor 2 / non-filing spouse). The fields
// left out of the two sums ("specify" lines) hold texts naming the deduction or income.
struct IncomeColumn {
  int grossOnPage1;  // the column's gross monthly income on page 1
  int gross;
  std::array<int, 8> deductions;
  int totalDeductions;
  int takeHomePay;
  std::array<int, 8> otherIncome;
  int totalOtherIncome;
  int monthlyIncome;
};

constexpr IncomeColumn kDebtor1Income{
    32, 4, {5, 6, 7, 8, 9, 10, 11, 13}, 14, 15, {16, 17, 18, 19, 20, 22, 23, 25}, 26, 27};
constexpr IncomeColumn kDebtor2Income{
    35, 28, {29, 30, 31, 32, 33, 34, 35, 36}, 37, 38, {39, 40, 41, 42, 43, 44, 45, 46}, 47, 48};

constexpr int kCombinedIncome = 49;
constexpr int kOtherContributions = 51;
constexpr int kCombinedIncomeWithContributions = 52;

void ComputeIncomeColumn(StepPage& page, const IncomeColumn& c) {
  page.CopyFrom(c.gross, kIncomePage1, c.grossOnPage1);
  page.SetAmount(c.totalDeductions, page.Sum(c.deductions));
  page.SetAmount(c.takeHomePay, page.Amount(c.gross) - page.Amount(c.totalDeductions));
  page.SetAmount(c.totalOtherIncome, page.Sum(c.otherIncome));
  page.SetAmount(c.monthlyIncome, page.Amount(c.takeHomePay) + page.Amount(c.totalOtherIncome));
}

// Schedule J (Debtor 1, page types 43..45) and J-2 (Debtor 2's separate household, 46..48)
// share their field layout; each starts at its first page type.
constexpr int kScheduleJ = 43;
constexpr int kScheduleJ2 = 46;

// The expense amounts of the three pages; the fields skipped on the second page hold texts
// naming an expense.
constexpr int kExpensesPage1[] = {41, 42, 43, 44, 45};
constexpr int kExpensesPage2[] = {4,  5,  6,  7,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                  20, 22, 24, 25, 26, 28, 30, 31, 33, 34, 35, 36, 37, 38};
constexpr int kExpensesPage3[] = {5};

// Fields of the third page.
constexpr int kMonthlyExpenses = 6;
// Schedule J only:
constexpr int kJ2Expenses = 7;
constexpr int kTotalExpenses = 8;
constexpr int kIncomeFromScheduleI = 9;
constexpr int kExpensesCopy = 10;
constexpr int kNetIncome = 11;

double MonthlyExpenses(const TAnswer& store, int firstPage) {
  return SumAt(store, firstPage, kExpensesPage1) + SumAt(store, firstPage + 1, kExpensesPage2) +
         SumAt(store, firstPage + 2, kExpensesPage3);
}

}  // namespace

// Schedule I page 1: the gross monthly income of each column.
void Calc41(TAnswer& store, int) {
  StepPage page(store, kIncomePage1);
  page.SetAmount(32, page.Sum({30, 31}));
  page.SetAmount(35, page.Sum({33, 34}));
}

// Schedule I page 2: both columns, then the combined monthly income.
void Calc42(TAnswer& store, int) {
  StepPage page(store, kIncomePage2);
  ComputeIncomeColumn(page, kDebtor1Income);
  ComputeIncomeColumn(page, kDebtor2Income);
  page.SetAmount(kCombinedIncome, page.Amount(kDebtor1Income.monthlyIncome) +
                                      page.Amount(kDebtor2Income.monthlyIncome));
  page.SetAmount(kCombinedIncomeWithContributions,
                 page.Amount(kCombinedIncome) + page.Amount(kOtherContributions));
}

// Schedule J pages 1 and 2, J-2 pages 1 and 2: headers only.
void Calc43(TAnswer&, int) {}
void Calc44(TAnswer&, int) {}

// Schedule J page 3: expenses, with J-2's total added, against the Schedule I income.
void Calc45(TAnswer& store, int) {
  StepPage page(store, kScheduleJ + 2);
  page.SetAmount(kMonthlyExpenses, MonthlyExpenses(store, kScheduleJ));
  page.CopyFrom(kJ2Expenses, kScheduleJ2 + 2, kMonthlyExpenses);
  page.SetAmount(kTotalExpenses, page.Amount(kMonthlyExpenses) + page.Amount(kJ2Expenses));
  page.CopyFrom(kIncomeFromScheduleI, kIncomePage2, kCombinedIncomeWithContributions);
  page.CopyFrom(kExpensesCopy, page.type(), kTotalExpenses);
  page.SetAmount(kNetIncome, page.Amount(kIncomeFromScheduleI) - page.Amount(kExpensesCopy));
}

void Calc46(TAnswer&, int) {}
void Calc47(TAnswer&, int) {}

// Schedule J-2 page 3: Debtor 2's monthly expenses (run before Schedule J, which copies them).
void Calc48(TAnswer& store, int) {
  StepPage page(store, kScheduleJ2 + 2);
  page.SetAmount(kMonthlyExpenses, MonthlyExpenses(store, kScheduleJ2));
}

}  // namespace tessaly
