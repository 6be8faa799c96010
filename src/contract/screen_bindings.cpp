/*
 * Turns a parsed screen into the list of bindings that the field contract check compares with the
 * program's field uses. The header's fields come first, one binding per field with no line; then
 * each bound control gives one binding, its control kind and edit kind mapped to a BoundKind and
 * its style name to a BoundStyle, with the file and line that bind it. Editable and Describe read
 * these bindings back for the check's test and messages.
 */
#include "contract/screen_bindings.h"

#include <filesystem>

namespace tessaly {

namespace {

// The fields the header shows (docs/screen-format.md): the case caption 0..8, the debtor line
// 0..3.
int HeaderFields(const std::string& header) {
  if (header == "caption") return 9;
  if (header == "debtor") return 4;
  // Any other header name binds no field.
  return 0;
}

// Edit fields are split by what they take; an edit kind not listed here counts as text.
BoundKind KindOf(const ScreenControl& c) {
  switch (c.kind) {
    case ControlKind::kOutput:
      return BoundKind::kOutput;
    case ControlKind::kEdit:
      switch (c.editKind) {
        case kEditAmount:
          return BoundKind::kAmount;
        case kEditPercent:
          return BoundKind::kPercent;
        case kEditWhole:
          return BoundKind::kWhole;
        case kEditCount:
          return BoundKind::kCount;
        default:
          return BoundKind::kText;
      }
    case ControlKind::kMemo:
      return BoundKind::kMemo;
    case ControlKind::kCheck:
      return BoundKind::kCheck;
    case ControlKind::kEstimate:
      return BoundKind::kEstimate;
    case ControlKind::kRadio:
      return BoundKind::kRadio;
    // A label leaves the switch and is treated as an output below.
    case ControlKind::kLabel:
      break;
  }
  return BoundKind::kOutput;
}

// The names are compared exactly; the "Overridden" names map to overridable too, so a field counts
// the same whether or not it is overridden now.
BoundStyle StyleOf(const std::string& style) {
  if (style == "EditReadOnly") return BoundStyle::kReadOnly;
  if (style == "EditOverrideable" || style == "EditOverridden" || style == "CheckBoxOverrideable" ||
      style == "CheckBoxOverridden")
    return BoundStyle::kOverrideable;
  return BoundStyle::kPlain;
}

}  // namespace

// Example: folder /s, file /s/blocks/a.yaml gives "blocks/a.yaml"; file /t/a.yaml gives
// "../t/a.yaml", which starts with "..", so only "a.yaml" is used.
std::string NameInScreenFolder(const std::filesystem::path& file,
                               const std::filesystem::path& screenFile) {
  const std::filesystem::path relative = file.lexically_relative(screenFile.parent_path());
  if (relative.empty() || *relative.begin() == "..") return file.filename().string();
  return relative.generic_string();
}

std::vector<Binding> Bindings(const Screen& screen) {
  std::vector<Binding> out;
  // The screen file taken relative to its own folder yields just its name, such as "page28.psf".
  const std::string file = NameInScreenFolder(screen.file, screen.file);
  for (int f = 0; f < HeaderFields(screen.header); ++f)
    out.push_back({f, BoundKind::kHeader, BoundStyle::kReadOnly, file, 0});
  for (const ScreenControl* c : screen.BoundControls()) {
    // Source index 0, or an index outside `sources`, names the screen file itself; only indexes 1
    // and up inside the list name a block file.
    const bool fromBlock =
        c->sourceFile > 0 && c->sourceFile < static_cast<int>(screen.sources.size());
    out.push_back({c->field, KindOf(*c), StyleOf(c->style),
                   fromBlock ? NameInScreenFolder(
                                   screen.sources[static_cast<size_t>(c->sourceFile)], screen.file)
                             : file,
                   c->sourceLine});
  }
  return out;
}

// An overridable control counts as editable here; only header fields, outputs and read-only
// controls are not.
bool Editable(const Binding& b) {
  return b.kind != BoundKind::kHeader && b.kind != BoundKind::kOutput &&
         b.style != BoundStyle::kReadOnly;
}

// Header and output bindings get a fixed phrase without their style; the rest combine style and
// kind, e.g. kAmount with kOverrideable gives "an overridable amount field".
std::string Describe(const Binding& b) {
  std::string what;
  switch (b.kind) {
    case BoundKind::kHeader:
      return "the page's header";
    case BoundKind::kOutput:
      return "an output";
    case BoundKind::kText:
      what = "text field";
      break;
    case BoundKind::kAmount:
      what = "amount field";
      break;
    case BoundKind::kPercent:
      what = "percentage field";
      break;
    case BoundKind::kWhole:
      what = "whole-amount field";
      break;
    case BoundKind::kCount:
      what = "count field";
      break;
    case BoundKind::kMemo:
      what = "multi-line field";
      break;
    case BoundKind::kCheck:
      what = "check box";
      break;
    case BoundKind::kEstimate:
      what = "estimate box";
      break;
    case BoundKind::kRadio:
      what = "radio button";
      break;
  }
  switch (b.style) {
    case BoundStyle::kPlain:
      return "an editable " + what;
    case BoundStyle::kOverrideable:
      return "an overridable " + what;
    case BoundStyle::kReadOnly:
      return "a read-only " + what;
  }
  return what;
}

}  // namespace tessaly
