// What the county and district pickers start on: the county and the district typed on the
// petition, found in the shipped lists whatever the letter case and the blanks.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/code_lists.h"
#include "calc/district_multipliers.h"
#include "case/answer_store.h"

namespace tessaly {
namespace {

TEST(CaseDefaults, TheTypedCountyFindsItsLine) {
  const std::vector<std::string> counties = {"39001 Adams County", "39049 Franklin County",
                                             "22033 East Baton Rouge Parish",
                                             "51760 Richmond city"};
  struct Case {
    const char* typed;
    std::optional<std::size_t> line;
  };
  const Case cases[] = {
      {"Franklin", 1},         {"franklin county", 1},  {"  FRANKLIN   County ", 1},
      {"east baton rouge", 2}, {"Richmond City", 3},    {"County", std::nullopt},
      {"", std::nullopt},      {"Frank", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(CountyLineOf(counties, c.typed), c.line);
  }
}

TEST(CaseDefaults, TheCasesDistrictFindsItsMultiplierLine) {
  const std::vector<std::string> choices = {"6.5% - Middle District of Alabama",
                                            "10.0% - District of Alaska",
                                            "10.0% - Northern District of Texas"};
  struct Case {
    const char* district;
    const char* state;
    int chosenBefore;  // -1: none picked yet (a new case holds line 0 and no multiplier)
    int line;
  };
  const Case cases[] = {
      {"Northern", "Texas", -1, 2},  {"northern district", " TEXAS ", -1, 2},
      {"", "Alaska", -1, 1},         {"Middle", "Alabama", -1, 0},
      {"Southern", "Texas", -1, -1}, {"Northern", "", -1, -1},
      {"Northern", "Texas", 0, 0},  // the case's own choice comes first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.district) + " / " + c.state);
    TAnswer store;
    store.Set(0, 0, 0, c.district);
    store.Set(0, 0, 1, c.state);
    if (c.chosenBefore >= 0) {  // a line the user picked: its index and its multiplier
      store.DistrictMultiplierIdx = c.chosenBefore;
      store.DistrictMultiplier = 6.5;
    }
    EXPECT_EQ(DistrictChoiceOfCase(store, choices), c.line);
  }
}

}  // namespace
}  // namespace tessaly
