// The local transportation allowance of the means test: an ordered list of rules read from
// "transportation.txt" in the means-test folder (the built-in rules when the file does not
// exist). The line format is documented in the built-in rules below and in the shipped file.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

struct TransportationRule {
  bool region = false;                // a region rule: amounts for 0, 1 and 2 vehicles
  std::vector<std::string> states;    // a county rule names exactly one state
  std::vector<std::string> counties;  // upper case; "*" matches every county of the state
  std::array<double, 3> amounts{};    // region: 0/1/2 vehicles; county: [1], [2] used
};

// The built-in rules, in the line format of transportation.txt.
extern const std::string_view kBuiltInTransportationRules;

// Parses the lines of a rules file. False (and the number of the first bad line, from 1) when
// a line is not a rule, a comment or blank.
bool ParseTransportationRules(const std::vector<std::string>& lines,
                              std::vector<TransportationRule>& rules, int& badLine);

// The allowance for 0, 1 or 2 vehicles in a state (two letters) and county: the rules are
// applied in order, each matching rule replacing the value found so far; a region rule matches
// the vehicle counts 0 to 2, a county rule only 1 or 2. -1 vehicles (none) and a state of no
// rule give 0. State and county are compared without regard to letter case; the county is not
// trimmed. A transportation.txt that cannot be read reports error 1112 and gives 0.
double TransportationAllowance(int vehicles, std::string_view state, std::string_view county);

}  // namespace tessaly
