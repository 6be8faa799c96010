// A page screen as the screen file describes it: the page laid out the way the official form
// reads (title, parts, numbered lines, texts, tables) with the controls bound to the page's
// fields. Blocks, the page's own and the shared block files, are already placed (their field
// offsets added to the base field, repeated placements expanded). The Qt page builder, the
// print-template generator and the screen check all work from this model.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <system_error>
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

// What a control or an item stands for on the page, where the program treats it apart from
// its place in the reading order. Nothing reads a label's words to find these.
enum class ScreenRole {
  kNone,
  kCaption,     // item: part of the page's own case caption (a page without a generated header)
  kDebtor1,     // item: the heading that opens Debtor 1's column
  kDebtor2,     // item: the heading that opens Debtor 2's column
  kFooter,      // item: a row printed in the page's footer ("page 1 of 3")
  kAmended,     // control: the "amended filing" box, printed in the case caption
  kPageNumber,  // control: an output showing this page's number
  kPageCount,   // control: an output showing the number of pages
};

// The role's key in a screen file ("page-number"), or "" for none.
const char* RoleKey(ScreenRole role);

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
  std::string group;              // a radio button's group, or the "check one" group of a check
                                  // box (unique on the page: a placed block's groups carry
                                  // the placement's base field)
  bool digitsOnly = false;        // a digit box: one character, digits only
  int lines = 0;                  // a multi-line field's visible lines
  std::vector<std::string> help;  // callout texts of a help button beside the field
  ScreenRole role = ScreenRole::kNone;
  int sourceLine = 0;  // the line of the file it was read from, for messages
  int sourceFile = 0;  // that file: an index into Screen::sources (0: the screen)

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
  bool columnOrder = false;  // a table read column by column (Tab goes down each column)
  std::optional<ScreenControl> numberControl;  // a line whose number is the answer of a field
  ScreenRole role = ScreenRole::kNone;
  int sourceLine = 0;
  int sourceFile = 0;  // an index into Screen::sources
};

struct Screen {
  int format = 0;
  int page = -1;       // the page type
  std::string form;    // "101", "106D", ...
  std::string title;   // the form's title as printed
  std::string header;  // "caption", "debtor" or "none": what the printed page's top shows
  std::vector<ScreenItem> items;
  std::string file;  // where it was read from
  // The files the screen was read from: the screen file, then each block file it places.
  std::vector<std::string> sources;
  // The page's print mapping (reserved: kept as written, not yet read), its YAML text and line.
  std::string pdf;
  int pdfLine = 0;

  // Every bound control in the form's reading order (depth first; the number field of a line
  // before its items; a table read by columns column by column). Each carries its field, kind
  // (with editKind), style, role and sourceFile / sourceLine; Location() names the place.
  std::vector<const ScreenControl*> BoundControls() const;
  // "FILE, line N" of a control or item, FILE being the screen or the block file it came from.
  std::string Location(int sourceFile, int sourceLine) const;
  std::string Location(const ScreenControl& c) const {
    return Location(c.sourceFile, c.sourceLine);
  }
};

// Parsing. On failure `error` says what is wrong, with the file's name and line.
struct ScreenParseResult {
  std::optional<Screen> screen;
  std::string error;
};

// The text of a shared block file and the name to report it by; null when there is none.
struct BlockText {
  std::string text;
  std::string fileName;
};
using BlockSource = std::function<std::optional<BlockText>(const std::string& name)>;

// Parses a screen file's text. Shared blocks come from `blocks`, or else from the block files
// beside the screen file (BlockFilePath of the folder of `fileName`).
ScreenParseResult ParseScreenText(const std::string& yamlText, const std::string& fileName,
                                  const BlockSource& blocks = {});
ScreenParseResult LoadScreenFile(const std::string& path);

// Which files are screens and which are blocks, for every reader of the screen folder:
// a page type's screen is "page<N>.psf" (N its page type, 0..199, no leading zero) directly in
// the screen folder; a shared block NAME is "blocks/NAME.yaml" below it. Nothing else there is
// read.
std::string ScreenFileName(int pageType);
std::optional<int> ScreenFilePageType(const std::filesystem::path& file);
std::filesystem::path BlockFilePath(const std::filesystem::path& screenFolder,
                                    const std::string& name);
// The screen files of a folder by page type; `error` is set when it cannot be listed.
std::map<int, std::filesystem::path> ListScreenFiles(const std::filesystem::path& screenFolder,
                                                     std::error_code& error);

// The version of the screen-file format this program reads.
inline constexpr int kScreenFormatVersion = 2;

}  // namespace tessaly
