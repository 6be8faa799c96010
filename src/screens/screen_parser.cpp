// Reads screen files and their shared block files (YAML) into the screen model. See
// docs/screen-format.md.
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "screens/screen_model.h"
#include "services/strings.h"

namespace tessaly {

namespace {

// A problem found in a screen or block file, at a line of it.
struct ScreenError : std::runtime_error {
  ScreenError(const YAML::Node& node, const std::string& what)
      : std::runtime_error(what), line(std::max(1, node.Mark().line + 1)) {}
  int line;
};

// Unlike ScreenError, this does not clamp the line, so a node without a position gives 0.
int LineOf(const YAML::Node& node) {
  return node.Mark().line + 1;
}

// Maps, lists and null nodes are rejected; a key written with no value is null, not an empty text.
std::string Scalar(const YAML::Node& node, const char* what) {
  if (!node.IsScalar()) throw ScreenError(node, std::string(what) + " must be a text");
  return node.Scalar();
}

// from_chars does not accept a leading '+', so it is skipped here, while '-' is parsed as a sign.
// The whole text must be consumed and must fit in an int: "+3" gives 3, but "3x" and out-of-range
// values are errors.
int Integer(const YAML::Node& node, const char* what) {
  const std::string s = Scalar(node, what);
  int value = 0;
  const char* begin = s.data() + (s.starts_with('+') ? 1 : 0);
  const auto r = std::from_chars(begin, s.data() + s.size(), value);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size())
    throw ScreenError(node, std::string(what) + " must be a whole number, not \"" + s + "\"");
  return value;
}

// Unlike Integer, a leading '+' is not skipped, so "+1" is an error. Negative widths are refused,
// while "0" and "1.5" pass.
double Number(const YAML::Node& node, const char* what) {
  const std::string s = Scalar(node, what);
  double value = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || value < 0)
    throw ScreenError(node, std::string(what) + " must be a number of inches, not \"" + s + "\"");
  return value;
}

// Every key of the map is one of `allowed`, and none is written twice.
void OnlyKeys(const YAML::Node& map, std::initializer_list<const char*> allowed,
              const char* where) {
  // Keys are compared exactly, so case matters. An unknown key is reported before a repeated one,
  // and `where` is appended to the message (" of a line").
  std::set<std::string> seen;
  for (const auto& kv : map) {
    const std::string key = kv.first.Scalar();
    if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
      throw ScreenError(kv.first, "unknown key \"" + key + "\"" + where);
    if (!seen.insert(key).second) throw ScreenError(kv.first, "the key \"" + key + "\" twice");
  }
}

// Maps each edit key of a control to its EditKind. The function-local static is built on first
// use.
const std::map<std::string, int>& EditKeys() {
  static const std::map<std::string, int> keys = {{"text", kEditText},
                                                  {"amount", kEditAmount},
                                                  {"percent", kEditPercent},
                                                  {"whole", kEditWhole},
                                                  {"count", kEditCount}};
  return keys;
}

// Keys that qualify a control rather than naming its kind; Control skips these when it counts
// kinds and checks them once the kind is known.
const std::set<std::string>& ControlAttributes() {
  static const std::set<std::string> keys = {"width", "style", "hint", "chars", "caption",
                                             "group", "lines", "help", "role"};
  return keys;
}

struct RoleInfo {
  const char* key;
  ScreenRole role;
};
// Read both ways: Role maps a key to a role, and RoleKey maps a role back to its key.
// ScreenRole::kNone has no entry, so RoleKey gives "" for it.
constexpr RoleInfo kRoles[] = {
    {"caption", ScreenRole::kCaption},      {"debtor1", ScreenRole::kDebtor1},
    {"debtor2", ScreenRole::kDebtor2},      {"footer", ScreenRole::kFooter},
    {"amended", ScreenRole::kAmended},      {"page-number", ScreenRole::kPageNumber},
    {"page-count", ScreenRole::kPageCount},
};

ScreenRole Role(const YAML::Node& node) {
  const std::string key = Scalar(node, "role");
  for (const auto& r : kRoles)
    if (key == r.key) return r.role;
  throw ScreenError(node, "unknown role \"" + key + "\"");
}

// The style is matched case-insensitively through AsciiLower and returned in its canonical
// spelling, so "editreadonly" gives "EditReadOnly". Check boxes and estimate boxes share the check
// table, and any other kind is refused before the lookup.
std::string CanonicalStyle(const YAML::Node& node, ControlKind kind) {
  static const std::map<std::string, std::string> edit = {{"editoverrideable", "EditOverrideable"},
                                                          {"editoverridden", "EditOverridden"},
                                                          {"editreadonly", "EditReadOnly"}};
  static const std::map<std::string, std::string> check = {
      {"checkboxoverrideable", "CheckBoxOverrideable"},
      {"checkboxoverridden", "CheckBoxOverridden"}};
  const std::string given = Scalar(node, "style");
  const auto& table = kind == ControlKind::kEdit ? edit : check;
  if (kind != ControlKind::kEdit && kind != ControlKind::kCheck && kind != ControlKind::kEstimate)
    throw ScreenError(node, "only edit fields and check boxes take a style");
  const auto it = table.find(AsciiLower(given));
  if (it == table.end()) throw ScreenError(node, "unknown style \"" + given + "\"");
  return it->second;
}

// "2.{n}" with n filled in.
std::string LineLabel(std::string pattern, int n) {
  // Every "{n}" is replaced. The search resumes at the replaced spot, which is safe because a
  // number's digits never contain "{n}". For example, "2.{n}" with n = 3 gives "2.3", and a
  // pattern without the mark comes back unchanged.
  const std::string mark = "{n}";
  for (size_t at = pattern.find(mark); at != std::string::npos; at = pattern.find(mark, at))
    pattern.replace(at, mark.size(), std::to_string(n));
  return pattern;
}

// Where a block's items come from: the page's own blocks or a shared block file.
struct BlockDef {
  // For a page's own block, items is its list from the screen file and file is 0. A shared block's
  // items come from its own parsed file.
  YAML::Node items;
  int file = 0;  // index into Screen::sources
};

// A failure in a file other than the screen file.
struct FileError {
  // ScreenError holds only a line. An error raised while reading a block file is rethrown as this
  // type, carrying that file's index, so ParseScreenText can name the file through
  // Screen::Location.
  int file;
  int line;
  std::string what;
};

// One Parser fills one Screen through the reference it holds. Parse is the single entry point, and
// the block cache, the set of bound fields and the footer count all belong to that one screen.
class Parser {
 public:
  Parser(const YAML::Node& root, Screen& screen, const BlockSource& blockSource)
      : root_(root), screen_(screen), blockSource_(blockSource) {}

  // The root's keys are checked first, then format and page. The page's own blocks are registered
  // before the items, so an item can place a block written anywhere in the file. Role placement is
  // checked last, over the finished tree.
  void Parse() {
    if (!root_.IsMap()) throw ScreenError(root_, "a screen file is a map of keys");
    OnlyKeys(root_, {"format", "page", "form", "title", "header", "blocks", "items", "pdf"}, "");
    Screen& s = screen_;
    s.format = Integer(Required(root_, "format"), "format");
    // Only the exact version is read; both older and newer formats are refused.
    if (s.format != kScreenFormatVersion)
      throw ScreenError(root_["format"], "format " + std::to_string(s.format) +
                                             " is not read by this program (it reads " +
                                             std::to_string(kScreenFormatVersion) + ")");
    s.page = Integer(Required(root_, "page"), "page");
    if (s.page < 0 || s.page > 199) throw ScreenError(root_["page"], "page must be 0..199");
    if (root_["form"]) s.form = Scalar(root_["form"], "form");
    if (root_["title"]) s.title = Scalar(root_["title"], "title");
    // An absent header means "none". That value also lets caption-role items open the page in
    // CheckRolePlaces.
    s.header = root_["header"] ? Scalar(root_["header"], "header") : "none";
    if (s.header != "caption" && s.header != "debtor" && s.header != "none")
      throw ScreenError(root_["header"],
                        "unknown header \"" + s.header + "\" (caption, debtor or none)");
    if (const auto blocks = root_["blocks"]) {
      if (!blocks.IsMap()) throw ScreenError(blocks, "blocks is a map of named item lists");
      // Only the page's own blocks go into the map here; shared blocks are added later by
      // FindBlock as they are first placed.
      for (const auto& kv : blocks) {
        if (!blocks_.emplace(kv.first.Scalar(), BlockDef{kv.second, 0}).second)
          throw ScreenError(kv.first, "the block \"" + kv.first.Scalar() + "\" twice");
      }
    }
    if (const auto pdf = root_["pdf"]) {
      // Reserved for the page's print mapping: kept as written.
      if (!pdf.IsMap() && !pdf.IsSequence())
        throw ScreenError(pdf, "pdf is a map or a list (reserved for the print mapping)");
      // The pdf value is re-emitted as YAML text and is not otherwise interpreted. Its line is
      // taken from the key node, found by scanning the root map.
      YAML::Emitter out;
      out << pdf;
      s.pdf = out.c_str();
      for (const auto& kv : root_)
        if (kv.first.Scalar() == "pdf") s.pdfLine = LineOf(kv.first);
    }
    // No base is given, so a signed offset at the top level is an error in Field.
    s.items = Items(Required(root_, "items"), std::nullopt);
    CheckRolePlaces(s.items, true);
  }

  int file() const { return file_; }

 private:
  // The page's own caption opens a page without a generated header; the footer row is one
  // row of the page itself; the debtors' headings open the columns of a line.
  void CheckRolePlaces(const std::vector<ScreenItem>& items, bool topLevel) {
    // Caption items may appear only as an unbroken run at the start of the top-level items of a
    // header "none" page. With items caption, caption, part, caption, the fourth fails. Nested
    // calls start with captionOpen false, so a caption role inside a line always fails.
    bool captionOpen = topLevel && screen_.header == "none";
    for (const ScreenItem& item : items) {
      // Errors are thrown as FileError with the item's own source file, so the message names a
      // block file when the item came from one.
      const auto fail = [&](const std::string& what) {
        throw FileError{item.sourceFile, item.sourceLine,
                        std::string("the role \"") + RoleKey(item.role) + "\" " + what};
      };
      if (item.role != ScreenRole::kCaption) captionOpen = false;
      if (item.role == ScreenRole::kCaption && !captionOpen)
        fail("belongs to the items at the top of a page with header: none");
      if (item.role == ScreenRole::kFooter) {
        if (!topLevel) fail("belongs to a row of the page itself, not of a line");
        // footers_ counts across the whole tree, so the page may have only one footer row.
        if (footers_++ > 0) fail("is given to a second row");
      }
      // Debtor headings pass only when nested; the kind check in Item already limits these roles
      // to headings.
      if ((item.role == ScreenRole::kDebtor1 || item.role == ScreenRole::kDebtor2) && topLevel)
        fail("belongs to a heading inside a line");
      CheckRolePlaces(item.items, false);
    }
  }

  // A missing key is reported at the line of the map that lacks it.
  static YAML::Node Required(const YAML::Node& map, const char* key) {
    const YAML::Node node = map[key];
    if (!node) throw ScreenError(map, std::string("the key \"") + key + "\" is missing");
    return node;
  }

  // Field numbers: inside a block every number is an offset from the block's base field.
  int Field(const YAML::Node& node, std::optional<int> base) {
    const std::string s = Scalar(node, "a field number");
    if ((s.starts_with('+') || s.starts_with('-')) && !base)
      throw ScreenError(node, "an offset (" + s + ") is only allowed inside a block");
    const int value = Integer(node, "a field number") + base.value_or(0);
    if (value < 0 || value > 200)
      throw ScreenError(node, "field " + std::to_string(value) + " is outside 0..200");
    return value;
  }

  // A field bound by a control: once per page.
  void Bind(const YAML::Node& node, int field) {
    const auto [it, fresh] = bound_.emplace(field, screen_.Location(file_, LineOf(node)));
    if (!fresh)
      throw ScreenError(
          node, "field " + std::to_string(field) + " is bound twice (first at " + it->second + ")");
  }

  // A map with a "block" key is a placement, and it may add several items or none in its place;
  // every other entry gives exactly one item.
  std::vector<ScreenItem> Items(const YAML::Node& list, std::optional<int> base) {
    if (!list.IsSequence()) throw ScreenError(list, "items must be a list");
    std::vector<ScreenItem> out;
    for (const auto& node : list) {
      if (node.IsMap() && node["block"]) {
        PlaceBlock(node, base, out);
      } else {
        out.push_back(Item(node, base));
      }
    }
    return out;
  }

  // The page's own block of that name, else the shared block file, read once per screen.
  const BlockDef& FindBlock(const YAML::Node& node, const std::string& name) {
    if (const auto it = blocks_.find(name); it != blocks_.end()) return it->second;
    std::optional<BlockText> text;
    if (blockSource_) text = blockSource_(name);
    if (!text)
      throw ScreenError(node, "no block named \"" + name + "\" in the page or in blocks/" + name +
                                  ".yaml beside it");
    const int index = static_cast<int>(screen_.sources.size());
    screen_.sources.push_back(text->fileName);
    YAML::Node root;
    try {
      root = YAML::Load(text->text);
    } catch (const YAML::Exception& e) {
      throw FileError{index, e.mark.line + 1, e.msg};
    }
    try {
      if (!root.IsMap()) throw ScreenError(root, "a block file is a map of keys");
      OnlyKeys(root, {"format", "block", "items"}, " of a block file");
      const int format = Integer(Required(root, "format"), "format");
      if (format != kScreenFormatVersion)
        throw ScreenError(root["format"], "format " + std::to_string(format) +
                                              " is not read by this program (it reads " +
                                              std::to_string(kScreenFormatVersion) + ")");
      const std::string named = Scalar(Required(root, "block"), "block");
      if (named != name)
        throw ScreenError(root["block"],
                          "the file holds the block \"" + named + "\", not \"" + name + "\"");
      const YAML::Node items = Required(root, "items");
      if (!items.IsSequence()) throw ScreenError(items, "items must be a list");
      // std::map keeps its elements at fixed addresses, so the returned reference stays valid
      // while the parser lives.
      return blocks_.emplace(name, BlockDef{items, index}).first->second;
    } catch (const ScreenError& e) {
      throw FileError{index, e.line, e.what()};
    }
  }

  // A block placed once at `at`, or `count` times at at, at + step, ...; each placement a
  // numbered line when the placement gives a line label, a question or a line field.
  void PlaceBlock(const YAML::Node& node, std::optional<int> base, std::vector<ScreenItem>& out) {
    // The name is checked against placing_, the blocks being expanded, so a block that places
    // itself, directly or through another block, is refused. A count above 1 needs a step. With at
    // 20, step 5 and count 3, the bases are 20, 25 and 30; with line "2.{n}" and first 1, the
    // lines are numbered 2.1, 2.2 and 2.3.
    OnlyKeys(node, {"block", "at", "step", "count", "first", "line", "line_field", "question"},
             " of a placed block");
    const std::string name = Scalar(node["block"], "block");
    if (!node["at"]) throw ScreenError(node, "a placed block needs its base field (at:)");
    if (placing_.count(name)) throw ScreenError(node, "block \"" + name + "\" places itself");
    const int at = Field(node["at"], base);
    const int count = node["count"] ? Integer(node["count"], "count") : 1;
    if (count < 1 || count > 40) throw ScreenError(node["count"], "count must be 1..40");
    if (count > 1 && !node["step"])
      throw ScreenError(node, "a block placed more than once needs its step (step:)");
    const int step = node["step"] ? Integer(node["step"], "step") : 0;
    if (node["step"] && step < 1) throw ScreenError(node["step"], "step must be above 0");
    const int first = node["first"] ? Integer(node["first"], "first") : 1;
    const std::string label = node["line"] ? Scalar(node["line"], "line") : "";
    const bool isLine = node["line"] || node["question"] || node["line_field"];
    const BlockDef& block = FindBlock(node, name);

    for (int i = 0; i < count; ++i) {
      const int placed = at + i * step;
      // at is already checked by Field, but later placements can pass 200.
      if (placed > 200)
        throw ScreenError(node, "placement " + std::to_string(i + 1) + " starts at field " +
                                    std::to_string(placed) + ", outside 0..200");
      std::optional<ScreenControl> numberControl;
      // The line's number field is an offset from this placement. It is bound in the outer file,
      // before file_ switches to the block's file, as a text edit 0.4 inches wide.
      if (node["line_field"]) {
        // The line's number is the answer of a field, given as an offset from the placement.
        ScreenControl c;
        c.kind = ControlKind::kEdit;
        c.editKind = kEditText;
        c.field = Field(node["line_field"], placed);
        c.width = 0.4;
        c.sourceLine = LineOf(node["line_field"]);
        c.sourceFile = file_;
        Bind(node["line_field"], c.field);
        numberControl = std::move(c);
      }
      // file_ is switched while the block's items are read, so they record the block's file. It is
      // restored afterwards; an exception ends the whole parse, so it is not restored on that
      // path.
      const int outerFile = file_;
      file_ = block.file;
      placing_.insert(name);
      std::vector<ScreenItem> items;
      try {
        items = Items(block.items, placed);
      } catch (const ScreenError& e) {
        // An error in the page's own block already carries a line of the screen file and passes on
        // unchanged. A FileError raised deeper is not caught here and keeps its own file.
        if (file_ == 0) throw;
        throw FileError{file_, e.line, e.what()};
      }
      placing_.erase(name);
      file_ = outerFile;
      // A placement that names a line, a question or a line field is wrapped in one numbered line
      // item; any other placement splices its items straight into the list.
      if (isLine) {
        ScreenItem line;
        line.kind = ItemKind::kLine;
        line.sourceLine = LineOf(node);
        line.sourceFile = file_;
        line.number = LineLabel(label, first + i);
        if (node["question"]) line.text = Scalar(node["question"], "question");
        line.numberControl = std::move(numberControl);
        line.items = std::move(items);
        out.push_back(std::move(line));
      } else {
        for (auto& item : items) out.push_back(std::move(item));
      }
    }
  }

  // The first key found decides the kind, in the order part, heading, note, line or question, row,
  // table. OnlyKeys then refuses any other key, so a part takes no role. A line's own items share
  // the same base.
  ScreenItem Item(const YAML::Node& node, std::optional<int> base) {
    if (!node.IsMap()) throw ScreenError(node, "an item is a map (part:, line:, row:, ...)");
    ScreenItem item;
    item.sourceLine = LineOf(node);
    item.sourceFile = file_;
    if (node["part"]) {
      OnlyKeys(node, {"part"}, " of a part");
      item.kind = ItemKind::kPart;
      item.text = Scalar(node["part"], "part");
    } else if (node["heading"]) {
      OnlyKeys(node, {"heading", "role"}, " of a heading");
      item.kind = ItemKind::kHeading;
      item.text = Scalar(node["heading"], "heading");
    } else if (node["note"]) {
      OnlyKeys(node, {"note", "role"}, " of a note");
      item.kind = ItemKind::kNote;
      item.text = Scalar(node["note"], "note");
    } else if (node["line"] || node["question"]) {
      OnlyKeys(node, {"line", "question", "items"}, " of a line");
      item.kind = ItemKind::kLine;
      if (node["line"]) item.number = Scalar(node["line"], "line");
      if (node["question"]) item.text = Scalar(node["question"], "question");
      if (node["items"]) item.items = Items(node["items"], base);
    } else if (node["row"]) {
      OnlyKeys(node, {"row", "role"}, " of a row");
      item.kind = ItemKind::kRow;
      item.controls = Controls(node["row"], base);
    } else if (node["table"]) {
      OnlyKeys(node, {"table", "role"}, " of a table");
      item.kind = ItemKind::kTable;
      const YAML::Node table = node["table"];
      if (!table.IsMap()) throw ScreenError(table, "a table holds columns: and rows:");
      OnlyKeys(table, {"columns", "rows", "order"}, " of a table");
      if (table["columns"]) {
        if (!table["columns"].IsSequence()) throw ScreenError(table, "columns must be a list");
        for (const auto& c : table["columns"]) item.columns.push_back(Scalar(c, "a column title"));
      }
      if (const auto order = table["order"]) {
        const std::string o = Scalar(order, "order");
        if (o != "rows" && o != "columns")
          throw ScreenError(order, "unknown order \"" + o + "\" (rows or columns)");
        item.columnOrder = o == "columns";
      }
      if (!table["rows"] || !table["rows"].IsSequence())
        throw ScreenError(table, "a table needs a list of rows");
      // In column order, controls are created column by column, so field binding and duplicate
      // reports follow the reading order. The cells are still stored by row. Rows may differ in
      // length: with rows of 2 and 3 controls, column 2 takes only a control from the second row.
      if (item.columnOrder) {
        // Bound in reading order: down each column.
        size_t width = 0;
        for (const auto& row : table["rows"]) {
          if (!row.IsSequence()) throw ScreenError(row, "a row is a list of controls");
          width = std::max(width, row.size());
        }
        item.cells.resize(table["rows"].size());
        for (size_t col = 0; col < width; ++col) {
          size_t r = 0;
          for (const auto& row : table["rows"]) {
            if (col < row.size()) item.cells[r].push_back(Control(row[col], base));
            ++r;
          }
        }
      } else {
        for (const auto& row : table["rows"]) item.cells.push_back(Controls(row, base));
      }
    } else {
      throw ScreenError(node,
                        "an item must be one of part, heading, note, line, row, table, block");
    }
    // The kind decides which roles fit here; whether the item stands in a place that allows the
    // role is checked later, in CheckRolePlaces.
    if (const auto role = node["role"]) {
      item.role = Role(role);
      const bool fits = item.role == ScreenRole::kCaption ||
                        ((item.role == ScreenRole::kDebtor1 || item.role == ScreenRole::kDebtor2) &&
                         item.kind == ItemKind::kHeading) ||
                        (item.role == ScreenRole::kFooter && item.kind == ItemKind::kRow);
      if (!fits)
        throw ScreenError(role, std::string("the role \"") + RoleKey(item.role) +
                                    "\" does not belong to this item");
    }
    return item;
  }

  std::vector<ScreenControl> Controls(const YAML::Node& list, std::optional<int> base) {
    if (!list.IsSequence()) throw ScreenError(list, "a row is a list of controls");
    std::vector<ScreenControl> out;
    for (const auto& node : list) out.push_back(Control(node, base));
    return out;
  }

  // A bare text is a fixed label. In a map, each key is either an attribute, skipped in the loop,
  // or a kind key, and exactly one kind key is allowed. Attributes are checked after the loop,
  // once the kind is known, because their validity depends on it.
  ScreenControl Control(const YAML::Node& node, std::optional<int> base) {
    ScreenControl c;
    c.sourceLine = LineOf(node);
    c.sourceFile = file_;
    if (node.IsScalar()) {  // a bare text is a fixed label
      c.text = node.Scalar();
      return c;
    }
    if (!node.IsMap()) throw ScreenError(node, "a control is a map such as {text: 8}");
    int kinds = 0;
    std::set<std::string> seen;
    for (const auto& kv : node) {
      const std::string key = kv.first.Scalar();
      const YAML::Node value = kv.second;
      if (!seen.insert(key).second) throw ScreenError(kv.first, "the key \"" + key + "\" twice");
      if (ControlAttributes().count(key)) continue;
      ++kinds;
      if (key == "label") {
        c.kind = ControlKind::kLabel;
        c.text = Scalar(value, "label");
      } else if (key == "output") {
        c.kind = ControlKind::kOutput;
        c.field = Field(value, base);
      } else if (EditKeys().count(key)) {
        c.kind = ControlKind::kEdit;
        c.editKind = EditKeys().at(key);
        c.field = Field(value, base);
      } else if (key == "digit") {
        c.kind = ControlKind::kEdit;
        c.editKind = kEditText;
        c.maxChars = 1;
        c.digitsOnly = true;
        c.field = Field(value, base);
      } else if (key == "check") {
        c.kind = ControlKind::kCheck;
        c.field = Field(value, base);
      } else if (key == "estimate") {
        c.kind = ControlKind::kEstimate;
        c.field = Field(value, base);
      } else if (key == "radio") {
        c.kind = ControlKind::kRadio;
        c.field = Field(value, base);
      } else if (key == "memo") {
        c.kind = ControlKind::kMemo;
        c.field = Field(value, base);
      } else {
        throw ScreenError(kv.first, "unknown control key \"" + key + "\"");
      }
    }
    // This refuses both a map of attributes alone and a map naming two kinds.
    if (kinds != 1)
      throw ScreenError(node, "a control names exactly one kind (label, text, amount, check, ...)");
    // Binding happens after the loop, so only a control with exactly one kind binds its field.
    if (c.Bound()) Bind(node, c.field);
    const bool tick = c.kind == ControlKind::kCheck || c.kind == ControlKind::kEstimate ||
                      c.kind == ControlKind::kRadio;
    if (node["width"]) c.width = Number(node["width"], "width");
    if (node["style"]) c.style = CanonicalStyle(node["style"], c.kind);
    if (node["hint"]) c.hint = Scalar(node["hint"], "hint");
    if (node["chars"]) {
      if (c.kind != ControlKind::kEdit || c.digitsOnly)
        throw ScreenError(node["chars"], "only text fields take chars (a digit box has one)");
      c.maxChars = Integer(node["chars"], "chars");
      if (c.maxChars < 1) throw ScreenError(node["chars"], "chars must be above 0");
    }
    if (node["caption"]) {
      if (!tick)
        throw ScreenError(node["caption"], "only check boxes and radio buttons take a caption");
      c.text = Scalar(node["caption"], "caption");
    }
    if (node["lines"]) {
      if (c.kind != ControlKind::kMemo)
        throw ScreenError(node["lines"], "only multi-line fields take lines");
      c.lines = Integer(node["lines"], "lines");
    }
    if (node["group"]) {
      if (!tick)
        throw ScreenError(node["group"], "only check boxes and radio buttons have a group");
      // Each placement of a block has groups of its own.
      c.group = Scalar(node["group"], "group") + (base ? "@" + std::to_string(*base) : "");
    }
    if (c.kind == ControlKind::kRadio && c.group.empty())
      throw ScreenError(node, "a radio button needs its group");
    if (const auto role = node["role"]) {
      c.role = Role(role);
      const bool fits = (c.role == ScreenRole::kAmended && c.kind == ControlKind::kCheck) ||
                        ((c.role == ScreenRole::kPageNumber || c.role == ScreenRole::kPageCount) &&
                         c.kind == ControlKind::kOutput);
      if (!fits)
        throw ScreenError(role, std::string("the role \"") + RoleKey(c.role) +
                                    "\" does not belong to this control");
    }
    // Help is accepted as a single text or a list of texts, and only on edit fields.
    if (const auto help = node["help"]) {
      if (c.kind != ControlKind::kEdit) throw ScreenError(help, "only edit fields have help");
      if (help.IsScalar()) {
        c.help.push_back(help.Scalar());
      } else if (help.IsSequence()) {
        for (const auto& h : help) c.help.push_back(Scalar(h, "a help text"));
      } else {
        throw ScreenError(help, "help is a text or a list of texts");
      }
    }
    return c;
  }

  YAML::Node root_;
  Screen& screen_;
  const BlockSource& blockSource_;
  // The page's own blocks and every shared block already read, by name.
  std::map<std::string, BlockDef> blocks_;
  // Names of the blocks currently being expanded, used to detect a block that places itself.
  std::set<std::string> placing_;
  std::map<int, std::string> bound_;  // field -> where it is bound
  // Footer rows seen so far across the whole screen.
  int footers_ = 0;
  int file_ = 0;  // the file being read: an index into screen_.sources
};

// Bound controls are listed in reading order: a line's number control, then its row controls, then
// its table cells, then its nested items. Tables in column order are stored by row, so they are
// walked column by column here. The pointers point into the screen's items and depend on them
// staying unchanged.
void CollectBound(const std::vector<ScreenItem>& items, std::vector<const ScreenControl*>& out) {
  for (const auto& item : items) {
    if (item.numberControl) out.push_back(&*item.numberControl);
    for (const auto& c : item.controls)
      if (c.Bound()) out.push_back(&c);
    if (item.columnOrder) {
      size_t width = 0;
      for (const auto& row : item.cells) width = std::max(width, row.size());
      for (size_t col = 0; col < width; ++col)
        for (const auto& row : item.cells)
          if (col < row.size() && row[col].Bound()) out.push_back(&row[col]);
    } else {
      for (const auto& row : item.cells)
        for (const auto& c : row)
          if (c.Bound()) out.push_back(&c);
    }
    CollectBound(item.items, out);
  }
}

// Block files beside the screen file.
std::optional<BlockText> BlockBeside(const std::string& screenFile, const std::string& name) {
  const std::filesystem::path file =
      BlockFilePath(std::filesystem::path(screenFile).parent_path(), name);
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return BlockText{text.str(), file.string()};
}

}  // namespace

const char* RoleKey(ScreenRole role) {
  for (const auto& r : kRoles)
    if (r.role == role) return r.key;
  return "";
}

// An edit field's Tag carries its kind: an amount on field 15 gives 2015, an estimate box on field
// 15 gives 1015, a label gives 0, and other kinds give the field itself.
int ScreenControl::Tag() const {
  switch (kind) {
    case ControlKind::kLabel:
      return 0;
    case ControlKind::kEdit:
      return editKind * 1000 + field;
    case ControlKind::kEstimate:
      return 1000 + field;
    default:
      return field;
  }
}

// Labels get an empty name. Every other kind prefixes its field number, and an edit field's prefix
// depends on whether it has help.
std::string ScreenControl::ObjectName() const {
  const std::string f = std::to_string(field);
  switch (kind) {
    case ControlKind::kLabel:
      return {};
    case ControlKind::kOutput:
      return "output_" + f;
    case ControlKind::kEdit:
      // An edit field with help buttons carries "Help" in its name.
      return (help.empty() ? "edit_" : "editHelp_") + f;
    case ControlKind::kCheck:
      return "check_" + f;
    case ControlKind::kEstimate:
      return "estimate_" + f;
    case ControlKind::kRadio:
      return "radio_" + f;
    case ControlKind::kMemo:
      return "memo_" + f;
  }
  return {};
}

std::vector<const ScreenControl*> Screen::BoundControls() const {
  std::vector<const ScreenControl*> out;
  CollectBound(items, out);
  return out;
}

// Index 0, or an index out of range, falls back to file, which is also sources[0].
std::string Screen::Location(int sourceFile, int sourceLine) const {
  const std::string& name =
      sourceFile > 0 && sourceFile < static_cast<int>(sources.size()) ? sources[sourceFile] : file;
  return name + ", line " + std::to_string(sourceLine);
}

std::string ScreenFileName(int pageType) {
  return "page" + std::to_string(pageType) + ".psf";
}

// "page" and ".psf" cannot overlap, so a name that matches both has at least 8 characters and the
// substr is in range. The middle must be 1 to 3 digits with no leading zero and at most 199:
// "page0.psf" gives 0, while "page07.psf" and "page200.psf" give none.
std::optional<int> ScreenFilePageType(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  if (!name.starts_with("page") || !name.ends_with(".psf")) return std::nullopt;
  const std::string digits = name.substr(4, name.size() - 8);
  if (digits.empty() || digits.size() > 3 || (digits.size() > 1 && digits[0] == '0') ||
      digits.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  int type = 0;
  const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), type);
  if (r.ec != std::errc() || r.ptr != digits.data() + digits.size() || type > 199)
    return std::nullopt;
  return type;
}

std::filesystem::path BlockFilePath(const std::filesystem::path& screenFolder,
                                    const std::string& name) {
  return screenFolder / "blocks" / (name + ".yaml");
}

std::map<int, std::filesystem::path> ListScreenFiles(const std::filesystem::path& screenFolder,
                                                     std::error_code& error) {
  std::map<int, std::filesystem::path> files;
  // The directory is not searched recursively, and directories with a screen's name are skipped.
  // If the folder cannot be listed, the iterator starts at its end, so the map comes back empty
  // with error set.
  for (const auto& entry : std::filesystem::directory_iterator(screenFolder, error)) {
    if (const auto type = ScreenFilePageType(entry.path()); type && !entry.is_directory())
      files[*type] = entry.path();
  }
  return files;
}

// sources[0] is the screen file itself. A given BlockSource replaces the default reader of files
// beside the screen file. Each of the three error types becomes a one-line message with file and
// line, and screen is set only when the whole parse succeeds.
ScreenParseResult ParseScreenText(const std::string& yamlText, const std::string& fileName,
                                  const BlockSource& blocks) {
  ScreenParseResult result;
  Screen s;
  s.file = fileName;
  s.sources.push_back(fileName);
  const BlockSource beside = [&fileName](const std::string& name) {
    return BlockBeside(fileName, name);
  };
  try {
    const YAML::Node root = YAML::Load(yamlText);
    Parser(root, s, blocks ? blocks : beside).Parse();
    result.screen = std::move(s);
  } catch (const ScreenError& e) {
    // A ScreenError reaching here comes from the screen file itself, because errors from block
    // files have been turned into FileError.
    result.error = fileName + ", line " + std::to_string(e.line) + ": " + e.what();
  } catch (const FileError& e) {
    result.error = s.Location(e.file, e.line) + ": " + e.what;
  } catch (const YAML::Exception& e) {
    result.error = fileName + ", line " + std::to_string(e.mark.line + 1) + ": " + e.msg;
  }
  return result;
}

// The file is read as raw bytes; its path serves both to report errors and to find the block files
// beside it.
ScreenParseResult LoadScreenFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, path + ": the screen file cannot be opened"};
  std::ostringstream text;
  text << in.rdbuf();
  return ParseScreenText(text.str(), path);
}

}  // namespace tessaly
