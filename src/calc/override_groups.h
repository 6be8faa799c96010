// Fields that a calculation step computes as one group: the estimate boxes of Form 101 page 7
// (lines 18 to 20), of which the step ticks exactly one per line. A user who overrides one box
// of a group overrides the whole group: the step then leaves every box of it as the user left
// it, no tick at all included, until the override is released for the group.
#pragma once

#include <span>

namespace tessaly {

class TAnswer;

// The fields of the group that holds the field on the page type; empty when the field
// belongs to no group.
std::span<const int> OverrideGroupOf(int pageType, int field);

// Whether any field of the group carries the override flag on the page.
bool GroupOverridden(const TAnswer& store, int pageType, int cont, std::span<const int> group);

// Sets or clears the override flag of every field of the group on the page.
void SetGroupOverride(TAnswer& store, int pageType, int cont, std::span<const int> group,
                      bool overridden);

}  // namespace tessaly
