// The look-ups of the means test in the files of the means-test folder:
//   median_income.txt: "N1 N2 N3 N4 ST" per state, the annual median family income of
//     households of 1..4 persons, one separating character, the state's two capitals;
//   allowable_housing_expenses_<st>.txt: per county "CODE I1 M1 I2 M2 I3 M3 I4 M4 I5 M5 Name",
//     insurance-and-operating (I) and mortgage-or-rent (M) allowances of households of 1, 2,
//     3, 4 and 5 or more persons, one separating character, the county name.
// A file that cannot be read, or a line read before the match that does not start with the
// expected numbers, reports error 1112 and the look-up gives 0; the run goes on.
#pragma once

#include <string_view>

namespace tessaly {

// The states whose housing allowance files are looked up (upper case, sorted).
inline constexpr std::string_view kHousingStates[] = {
    "AR", "AZ", "CA", "CO", "FL", "GA", "IL", "IN", "KY", "LA", "MA", "MD",
    "MI", "NH", "NJ", "NY", "OH", "PA", "RI", "SD", "TX", "VT", "WA"};

// Median family income in dollars for a state and household size: 0 (silently) for an empty
// state or a size of 0; error 2102 and 0 for a state of more than two letters or one not in
// the file; the figure of the size for 1..4 persons, for 5..99 the 4-person figure plus the
// per-person step of standards.txt for each person above four, else 0.
double GetMedianIncome(std::string_view state, int size);

// The housing and utilities allowance of a county: insurance and operating expenses when
// `insuranceAndOperating`, else mortgage or rent expenses. 0 silently for a size of 0, an
// empty state or county, a state without a housing file, or a size outside 1..99; error 1109
// when the state's file cannot be opened; error 2103 when no county matches. The county is
// compared upper-cased and as typed with the upper-cased, trimmed name of the line.
double GetAllowableHousingExpenses(int size, std::string_view state, std::string_view county,
                                   bool insuranceAndOperating);

}  // namespace tessaly
