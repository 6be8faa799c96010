// The figures of the means test that change with the published IRS and statutory amounts:
// national standards, out-of-pocket health care, vehicle ownership, the presumption thresholds
// and the median-income step per person above four. They come from "standards.txt" in the
// means-test folder, lines of a keyword and its numbers ("#" starts a comment):
//   national_standard N1 N2 N3 N4 EACH_ADDITIONAL   health_care_under_65 A
//   health_care_65_and_older A   vehicle_ownership A   threshold_low A   threshold_high A
//   median_income_additional_person A   effective YYYY-MM-DD
// When the file does not exist the built-in figures are used. When it exists, a figure whose
// line is missing or cannot be read reports error 1112 each time it is used and counts as 0.
#pragma once

#include <array>
#include <string>

namespace tessaly {

enum class Standard {
  kNationalStandard,  // five numbers: households of 1..4 persons, each additional person
  kHealthCareUnder65,
  kHealthCare65AndOlder,
  kVehicleOwnership,
  kThresholdLow,
  kThresholdHigh,
  kMedianIncomeAdditionalPerson,
};

// The built-in figures (national standards and health care of March 2017, the thresholds of
// 2013, vehicle ownership 485, median income 8,400 a year per person above four).
inline constexpr std::array<double, 5> kBuiltInNationalStandard = {639, 1132, 1378, 1650, 325};
inline constexpr double kBuiltInHealthCareUnder65 = 49;
inline constexpr double kBuiltInHealthCare65AndOlder = 117;
inline constexpr double kBuiltInVehicleOwnership = 485;
inline constexpr double kBuiltInThresholdLow = 7475;
inline constexpr double kBuiltInThresholdHigh = 12475;
inline constexpr double kBuiltInMedianIncomeAdditionalPerson = 8400;

// The figure in force; for kNationalStandard, the number at `index` (0..4).
double StandardFigure(Standard figure, int index = 0);

// The "effective" date of standards.txt, or "" (built-in figures, or no such line).
std::string StandardsEffectiveDate();

// The national standards allowance for a household of n persons: 0 for 0 persons, the figure
// of the household size for 1 to 4, else the figure of 4 plus each additional person's figure
// times (n - 4) (a negative n gives the same formula's value).
double NationalStandardAllowance(int n);

}  // namespace tessaly
