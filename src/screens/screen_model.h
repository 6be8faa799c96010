// A page screen as the screen file describes it: the page laid out the way the official form
// reads (title, parts, numbered lines, texts, tables) with the controls bound to the page's
// fields. Reusable blocks are already placed (their field offsets added to the base field).
// The Qt page builder and the print-template generator both work from this model.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tessaly {

enum class ControlKind {
  kLabel,     // fixed text (Tag 0)
  kOutput,    // a label showing field f (Tag f)
  kEdit,      // a one-line edit field of kind 1..5 (Tag kind * 1000 + f)
  kCheck,     // a check box (Tag f)
  kEstimate,  // a check box whose caption reads "EST" while checked (Tag 1000 + f)
  kRadio,     // a radio button of a group (Tag f)
  kMemo,      // a multi-line field (Tag f)
};

// Kinds of edit field.
enum EditKind : int {
  kEditText = 1,
  kEditAmount = 2,
  kEditPercent = 3,
  kEditWhole = 4,
  kEditCount = 5
};

struct ScreenControl {
  ControlKind kind = ControlKind::kLabel;
  int field = -1;                 // the bound field, -1 for a fixed label
  int editKind = 0;               // for kEdit: 1..5
  std::string text;               // a label's text, or a check box's / radio button's caption
  std::string style;              // "EditOverrideable", "EditOverridden", "EditReadOnly",
                                  // "CheckBoxOverrideable", or empty
  double width = 0;               // printed width in inches (0: the layout decides)
  std::string hint;               // the small caption under an entry ("First name", "Street", ...)
  int maxChars = 0;               // a limit of typed characters (1 for a digit box), 0 for none
  std::string group;              // a radio button's group
  int lines = 0;                  // a multi-line field's visible lines
  std::vector<std::string> help;  // callout texts of a help button beside the field
  int sourceLine = 0;             // the line of the screen file, for messages

  int Tag() const;                 // the Tag the program's rules speak of
  std::string ObjectName() const;  // a stable name derived from kind and field
  bool Bound() const { return kind != ControlKind::kLabel; }
};

enum class ItemKind {
  kPart,     // a shaded part heading ("Part 1: Identify Yourself")
  kHeading,  // a sub-heading
  kNote,     // a paragraph of fixed text
  kLine,     // a numbered line: number, question, and its own items
  kRow,      // controls side by side
  kTable,    // a grid: column titles and rows of cells
};

struct ScreenItem {
  ItemKind kind = ItemKind::kNote;
  std::string number;                             // a line's number ("1.", "2.1")
  std::string text;                               // the heading, note or question text
  std::vector<ScreenItem> items;                  // a line's own items
  std::vector<ScreenControl> controls;            // a row's controls
  std::vector<std::string> columns;               // a table's column titles
  std::vector<std::vector<ScreenControl>> cells;  // a table's rows
  int sourceLine = 0;
};

struct Screen {
  int format = 0;
  int page = -1;       // the page type
  std::string form;    // "101", "106D", ...
  std::string title;   // the form's title as printed
  std::string header;  // "caption", "debtor" or "none": what the printed page's top shows
  std::vector<ScreenItem> items;
  std::string file;  // where it was read from

  // Every bound control in reading order (depth first).
  std::vector<const ScreenControl*> BoundControls() const;
};

// Parsing. On failure `error` says what is wrong, with the file's name and line.
struct ScreenParseResult {
  std::optional<Screen> screen;
  std::string error;
};
ScreenParseResult ParseScreenText(const std::string& yamlText, const std::string& fileName);
ScreenParseResult LoadScreenFile(const std::string& path);

// The screen file of a page type: "page" + N + ".psf".
std::string ScreenFileName(int pageType);

// The version of the screen-file format this program reads.
inline constexpr int kScreenFormatVersion = 1;

}  // namespace tessaly
