// Reads screen files (YAML) into the screen model. See docs/screen-format.md.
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

// A problem found in a screen file, at a line of it.
struct ScreenError : std::runtime_error {
  ScreenError(const YAML::Node& node, const std::string& what)
      : std::runtime_error(what), line(node.Mark().line + 1) {}
  int line;
};

int LineOf(const YAML::Node& node) {
  return node.Mark().line + 1;
}

std::string Scalar(const YAML::Node& node, const char* what) {
  if (!node.IsScalar()) throw ScreenError(node, std::string(what) + " must be a text");
  return node.Scalar();
}

int Integer(const YAML::Node& node, const char* what) {
  const std::string s = Scalar(node, what);
  int value = 0;
  const char* begin = s.data() + (s.starts_with('+') ? 1 : 0);
  const auto r = std::from_chars(begin, s.data() + s.size(), value);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size())
    throw ScreenError(node, std::string(what) + " must be a whole number, not \"" + s + "\"");
  return value;
}

double Number(const YAML::Node& node, const char* what) {
  const std::string s = Scalar(node, what);
  double value = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || value < 0)
    throw ScreenError(node, std::string(what) + " must be a number of inches, not \"" + s + "\"");
  return value;
}

const std::map<std::string, int>& EditKeys() {
  static const std::map<std::string, int> keys = {{"text", kEditText},
                                                  {"amount", kEditAmount},
                                                  {"percent", kEditPercent},
                                                  {"whole", kEditWhole},
                                                  {"count", kEditCount}};
  return keys;
}

const std::set<std::string>& ControlAttributes() {
  static const std::set<std::string> keys = {"width",   "style", "hint",  "chars",
                                             "caption", "group", "lines", "help"};
  return keys;
}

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

class Parser {
 public:
  explicit Parser(const YAML::Node& root) : root_(root) {}

  Screen Parse() {
    if (!root_.IsMap()) throw ScreenError(root_, "a screen file is a map of keys");
    static const std::set<std::string> topKeys = {"format", "page",   "form", "title",
                                                  "header", "blocks", "items"};
    for (const auto& kv : root_) {
      const std::string key = kv.first.Scalar();
      if (!topKeys.count(key)) throw ScreenError(kv.first, "unknown key \"" + key + "\"");
    }
    Screen s;
    s.format = Integer(Required(root_, "format"), "format");
    if (s.format != kScreenFormatVersion)
      throw ScreenError(root_["format"], "format " + std::to_string(s.format) +
                                             " is not read by this program (it reads " +
                                             std::to_string(kScreenFormatVersion) + ")");
    s.page = Integer(Required(root_, "page"), "page");
    if (s.page < 0 || s.page > 199) throw ScreenError(root_["page"], "page must be 0..199");
    if (root_["form"]) s.form = Scalar(root_["form"], "form");
    if (root_["title"]) s.title = Scalar(root_["title"], "title");
    s.header = root_["header"] ? Scalar(root_["header"], "header") : "none";
    if (s.header != "caption" && s.header != "debtor" && s.header != "none")
      throw ScreenError(root_["header"], "header must be caption, debtor or none");
    if (const auto blocks = root_["blocks"]) {
      if (!blocks.IsMap()) throw ScreenError(blocks, "blocks is a map of named item lists");
      for (const auto& kv : blocks) blocks_[kv.first.Scalar()] = kv.second;
    }
    s.items = Items(Required(root_, "items"), std::nullopt);
    return s;
  }

 private:
  static YAML::Node Required(const YAML::Node& map, const char* key) {
    const YAML::Node node = map[key];
    if (!node) throw ScreenError(map, std::string("the key \"") + key + "\" is missing");
    return node;
  }

  // Field numbers: inside a block every number is an offset from the block's base field.
  int Field(const YAML::Node& node, std::optional<int> base) {
    const std::string s = Scalar(node, "a field number");
    if (s.starts_with('+') && !base)
      throw ScreenError(node, "an offset (" + s + ") is only allowed inside a block");
    const int value = Integer(node, "a field number") + base.value_or(0);
    if (value < 0 || value > 200)
      throw ScreenError(node, "field " + std::to_string(value) + " is outside 0..200");
    return value;
  }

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

  void PlaceBlock(const YAML::Node& node, std::optional<int> base, std::vector<ScreenItem>& out) {
    const std::string name = Scalar(node["block"], "block");
    const auto it = blocks_.find(name);
    if (it == blocks_.end()) throw ScreenError(node, "no block named \"" + name + "\"");
    if (!node["at"]) throw ScreenError(node, "a placed block needs its base field (at:)");
    if (placing_.count(name)) throw ScreenError(node, "block \"" + name + "\" places itself");
    const int at = Field(node["at"], base);
    for (const auto& kv : node) {
      const std::string key = kv.first.Scalar();
      if (key != "block" && key != "at" && key != "line" && key != "question")
        throw ScreenError(kv.first, "unknown key \"" + key + "\" of a placed block");
    }
    placing_.insert(name);
    std::vector<ScreenItem> items = Items(it->second, at);
    placing_.erase(name);
    if (node["line"] || node["question"]) {
      ScreenItem line;
      line.kind = ItemKind::kLine;
      line.sourceLine = LineOf(node);
      if (node["line"]) line.number = Scalar(node["line"], "line");
      if (node["question"]) line.text = Scalar(node["question"], "question");
      line.items = std::move(items);
      out.push_back(std::move(line));
    } else {
      for (auto& i : items) out.push_back(std::move(i));
    }
  }

  ScreenItem Item(const YAML::Node& node, std::optional<int> base) {
    if (!node.IsMap()) throw ScreenError(node, "an item is a map (part:, line:, row:, ...)");
    ScreenItem item;
    item.sourceLine = LineOf(node);
    auto only = [&](std::initializer_list<const char*> allowed) {
      for (const auto& kv : node) {
        const std::string key = kv.first.Scalar();
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
          throw ScreenError(kv.first, "unknown key \"" + key + "\" here");
      }
    };
    if (node["part"]) {
      only({"part"});
      item.kind = ItemKind::kPart;
      item.text = Scalar(node["part"], "part");
    } else if (node["heading"]) {
      only({"heading"});
      item.kind = ItemKind::kHeading;
      item.text = Scalar(node["heading"], "heading");
    } else if (node["note"]) {
      only({"note"});
      item.kind = ItemKind::kNote;
      item.text = Scalar(node["note"], "note");
    } else if (node["line"] || node["question"]) {
      only({"line", "question", "items"});
      item.kind = ItemKind::kLine;
      if (node["line"]) item.number = Scalar(node["line"], "line");
      if (node["question"]) item.text = Scalar(node["question"], "question");
      if (node["items"]) item.items = Items(node["items"], base);
    } else if (node["row"]) {
      only({"row"});
      item.kind = ItemKind::kRow;
      item.controls = Controls(node["row"], base);
    } else if (node["table"]) {
      only({"table"});
      item.kind = ItemKind::kTable;
      const YAML::Node table = node["table"];
      if (!table.IsMap()) throw ScreenError(table, "a table holds columns: and rows:");
      if (table["columns"]) {
        if (!table["columns"].IsSequence()) throw ScreenError(table, "columns must be a list");
        for (const auto& c : table["columns"]) item.columns.push_back(Scalar(c, "a column title"));
      }
      if (!table["rows"] || !table["rows"].IsSequence())
        throw ScreenError(table, "a table needs a list of rows");
      for (const auto& row : table["rows"]) item.cells.push_back(Controls(row, base));
    } else {
      throw ScreenError(node,
                        "an item must be one of part, heading, note, line, row, table, block");
    }
    return item;
  }

  std::vector<ScreenControl> Controls(const YAML::Node& list, std::optional<int> base) {
    if (!list.IsSequence()) throw ScreenError(list, "a row is a list of controls");
    std::vector<ScreenControl> out;
    for (const auto& node : list) out.push_back(Control(node, base));
    return out;
  }

  ScreenControl Control(const YAML::Node& node, std::optional<int> base) {
    ScreenControl c;
    c.sourceLine = LineOf(node);
    if (node.IsScalar()) {  // a bare text is a fixed label
      c.text = node.Scalar();
      return c;
    }
    if (!node.IsMap()) throw ScreenError(node, "a control is a map such as {text: 8}");
    int kinds = 0;
    for (const auto& kv : node) {
      const std::string key = kv.first.Scalar();
      const YAML::Node value = kv.second;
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
    if (kinds != 1)
      throw ScreenError(node, "a control names exactly one kind (label, text, amount, check, ...)");
    if (node["width"]) c.width = Number(node["width"], "width");
    if (node["style"]) c.style = CanonicalStyle(node["style"], c.kind);
    if (node["hint"]) c.hint = Scalar(node["hint"], "hint");
    if (node["chars"]) c.maxChars = Integer(node["chars"], "chars");
    if (node["caption"]) c.text = Scalar(node["caption"], "caption");
    if (node["lines"]) c.lines = Integer(node["lines"], "lines");
    if (node["group"]) {
      if (c.kind != ControlKind::kRadio) throw ScreenError(node, "only radio buttons have a group");
      c.group = Scalar(node["group"], "group");
    }
    if (c.kind == ControlKind::kRadio && c.group.empty())
      throw ScreenError(node, "a radio button needs its group");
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
  std::map<std::string, YAML::Node> blocks_;
  std::set<std::string> placing_;
};

void CollectBound(const std::vector<ScreenItem>& items, std::vector<const ScreenControl*>& out) {
  for (const auto& item : items) {
    for (const auto& c : item.controls)
      if (c.Bound()) out.push_back(&c);
    for (const auto& row : item.cells)
      for (const auto& c : row)
        if (c.Bound()) out.push_back(&c);
    CollectBound(item.items, out);
  }
}

}  // namespace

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

std::string ScreenFileName(int pageType) {
  return "page" + std::to_string(pageType) + ".psf";
}

ScreenParseResult ParseScreenText(const std::string& yamlText, const std::string& fileName) {
  ScreenParseResult result;
  try {
    const YAML::Node root = YAML::Load(yamlText);
    Screen s = Parser(root).Parse();
    s.file = fileName;
    result.screen = std::move(s);
  } catch (const ScreenError& e) {
    result.error = fileName + ", line " + std::to_string(e.line) + ": " + e.what();
  } catch (const YAML::Exception& e) {
    result.error = fileName + ", line " + std::to_string(e.mark.line + 1) + ": " + e.msg;
  }
  return result;
}

ScreenParseResult LoadScreenFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, path + ": the screen file cannot be opened"};
  std::ostringstream text;
  text << in.rdbuf();
  return ParseScreenText(text.str(), path);
}

}  // namespace tessaly
