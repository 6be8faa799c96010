/*
 * Groups estimate boxes on one page type so an override acts on all of them together. A caller
 * finds the group of a box with OverrideGroupOf, then tests or sets the flag on every field of
 * that span through the answer store. An empty span, returned for boxes outside any group, makes
 * both operations do nothing.
 */
#include "calc/override_groups.h"

#include <algorithm>

#include "case/answer_store.h"

namespace tessaly {

namespace {

constexpr int kEstimatesPage = 5;  // Form 101 page 7
constexpr int kCreditorBoxes[] = {13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
constexpr int kAssetBoxes[] = {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34};
// Field 44 is no box of the form: the liabilities' three ranges above one billion are 45..47.
constexpr int kLiabilityBoxes[] = {35, 36, 37, 38, 39, 40, 41, 42, 43, 45, 46, 47};

struct Group {
  int pageType;
  std::span<const int> fields;
};
constexpr Group kGroups[] = {
    {kEstimatesPage, kCreditorBoxes},
    {kEstimatesPage, kAssetBoxes},
    {kEstimatesPage, kLiabilityBoxes},
};

}  // namespace

std::span<const int> OverrideGroupOf(int pageType, int field) {
  for (const Group& group : kGroups) {
    if (group.pageType == pageType &&
        std::find(group.fields.begin(), group.fields.end(), field) != group.fields.end())
      return group.fields;
  }
  return {};
}

bool GroupOverridden(const TAnswer& store, int pageType, int cont, std::span<const int> group) {
  // Any one flagged field counts as the whole group being overridden, even if the others were
  // cleared separately.
  return std::any_of(group.begin(), group.end(),
                     [&](int field) { return store.OvRide(pageType, cont, field); });
}

void SetGroupOverride(TAnswer& store, int pageType, int cont, std::span<const int> group,
                      bool overridden) {
  for (int field : group) store.SetOvRide(pageType, cont, field, overridden);
}

}  // namespace tessaly
