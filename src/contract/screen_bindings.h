// The fields a page's screen shows, as the screen check sees them: each bound control with its
// field, what it shows, whether the user may type into it, and where the screen file says so.
// The only part of the check that reads the screen model.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "screens/screen_model.h"

namespace tessaly {

enum class BoundKind {
  kHeader,  // shown by the page's header (the case caption or the debtor line)
  kOutput,  // a label showing the field
  kText,    // edit fields by what they take
  kAmount,
  kPercent,
  kWhole,
  kCount,
  kMemo,
  kCheck,  // check boxes and radio buttons: "X" or nothing
  kEstimate,
  kRadio,
};

enum class BoundStyle {
  kPlain,         // the user types or ticks it
  kOverrideable,  // computed; the user may override it
  kReadOnly,      // computed; always rewritten
};

struct Binding {
  int field = -1;
  BoundKind kind = BoundKind::kText;
  BoundStyle style = BoundStyle::kPlain;
  std::string file;  // the file that binds it: the screen file or a block file it places
  int line = 0;      // the line there (that of the `header:` key for the header's fields)
};

// Every field the screen shows, in reading order: the header's fields first.
std::vector<Binding> Bindings(const Screen& screen);

// A file of the screen folder as the check's messages name it: "page28.psf",
// "blocks/secured_claim.yaml" (its path from the folder of `screenFile`).
std::string NameInScreenFolder(const std::filesystem::path& file,
                               const std::filesystem::path& screenFile);

// Whether the user can change the field on this control.
bool Editable(const Binding& b);
// "an editable check box", "an output", "an amount field (EditReadOnly)", ...
std::string Describe(const Binding& b);

}  // namespace tessaly
