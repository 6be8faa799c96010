// A set of answer addresses without the continuation: (page type, field) pairs. The screen
// check uses it to ask that every field a table of the program names is bound on its screen.
#pragma once

#include <set>
#include <utility>

namespace tessaly {

// (page type, field) pairs.
using FieldSet = std::set<std::pair<int, int>>;

}  // namespace tessaly
