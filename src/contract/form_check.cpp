/*
 * Checks each page's screen against what the program does with that page's fields, and turns every
 * mismatch into a FormProblem with a finished message. CheckScreenFiles loads a folder's screen
 * files. It makes problems of files that fail to load or name another page, then passes the loaded
 * screens to CheckScreens, which builds a Checker and runs it once. The Checker groups bindings by
 * page type and field and checks each bound field's control against its FieldUse: write rule,
 * written kinds and read kinds. It also reports fields the program uses that the screen leaves
 * unbound, and Summary puts the report's counts on one line.
 */
#include "contract/form_check.h"

#include <algorithm>
#include <functional>
#include <set>

namespace tessaly {

namespace {

using Field = std::pair<int, int>;

// Names are joined in set order with ", " and " and " before the last: {"Calc5", "Calc7", "the
// case-upload file"} gives "Calc5, Calc7 and the case-upload file"; one name stands alone, and an
// empty set gives "".
std::string Join(const std::set<std::string>& names) {
  std::string out;
  size_t i = 0;
  for (const std::string& n : names) {
    if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
    out += n;
    ++i;
  }
  return out;
}

// A binding with no positive line number is reported as coming from the file's header.
std::string Where(const Binding& b) {
  return b.line > 0 ? b.file + ":" + std::to_string(b.line) : b.file + " (header)";
}

// Whether a control can show what a step writes of this kind.
bool Fits(WriteKind kind, BoundKind control) {
  // Output and header controls accept any kind, so only input controls are matched: an amount
  // written into a kText control fails, while kNumber fits amount, percent, whole, count and text
  // controls.
  if (control == BoundKind::kOutput || control == BoundKind::kHeader) return true;
  switch (kind) {
    case WriteKind::kText:
      return control == BoundKind::kText || control == BoundKind::kMemo;
    case WriteKind::kAmount:
      return control == BoundKind::kAmount;
    case WriteKind::kWhole:
      return control == BoundKind::kWhole || control == BoundKind::kCount;
    case WriteKind::kNumber:
      return control == BoundKind::kAmount || control == BoundKind::kPercent ||
             control == BoundKind::kWhole || control == BoundKind::kCount ||
             control == BoundKind::kText;
    case WriteKind::kTick:
      return control == BoundKind::kCheck || control == BoundKind::kEstimate ||
             control == BoundKind::kRadio;
    case WriteKind::kCopy:
      return true;  // resolved to the source's kinds first
  }
  return true;
}

bool IsBox(BoundKind k) {
  return k == BoundKind::kCheck || k == BoundKind::kEstimate || k == BoundKind::kRadio;
}

// Whether a control holds what a step reads from it this way.
bool FitsRead(ReadKind kind, BoundKind control) {
  // Reading as text fits any control; a tick read needs a box, output or header, and an amount or
  // whole-number read needs a numeric, output or header control.
  switch (kind) {
    case ReadKind::kText:
      return true;
    case ReadKind::kTick:
      return IsBox(control) || control == BoundKind::kOutput || control == BoundKind::kHeader;
    case ReadKind::kAmount:
    case ReadKind::kWhole:
      return control == BoundKind::kAmount || control == BoundKind::kPercent ||
             control == BoundKind::kWhole || control == BoundKind::kCount ||
             control == BoundKind::kOutput || control == BoundKind::kHeader;
  }
  return true;
}

// What a user's answer in this control is, as a write kind; nullopt for what tells nothing.
std::optional<WriteKind> AnswerKind(BoundKind control) {
  // Header and output controls hold no user answer, so a copied field whose source is bound to one
  // of them gains no kind from it.
  switch (control) {
    case BoundKind::kText:
    case BoundKind::kMemo:
      return WriteKind::kText;
    case BoundKind::kAmount:
      return WriteKind::kAmount;
    case BoundKind::kPercent:
      return WriteKind::kNumber;
    case BoundKind::kWhole:
    case BoundKind::kCount:
      return WriteKind::kWhole;
    case BoundKind::kCheck:
    case BoundKind::kEstimate:
    case BoundKind::kRadio:
      return WriteKind::kTick;
    case BoundKind::kHeader:
    case BoundKind::kOutput:
      break;
  }
  return std::nullopt;
}

class Checker {
 public:
  // Every screen gets an entry in bound_ even when it binds nothing, so it counts as checked;
  // files_ keeps only the file name, used as the location of "not bound" problems, which have no
  // line.
  Checker(const std::map<int, Screen>& screens, const FieldUses& uses) : uses_(uses) {
    for (const auto& [type, screen] : screens) {
      auto& fields = bound_[type];
      for (const Binding& b : Bindings(screen)) fields[b.field].push_back(b);
      files_[type] = std::filesystem::path(screen.file).filename().string();
    }
  }

  // bound_ is a map, so pages are checked in ascending type order and checked comes out sorted;
  // report_ is moved out at the end, so each Checker is run once, as CheckScreens does.
  ScreenCheckReport Run() {
    for (const auto& [type, fields] : bound_) {
      report_.checked.push_back(type);
      CheckPage(type, fields);
    }
    // Page types some use names that have no screen here; the set drops duplicates and keeps them
    // ascending.
    std::set<int> without;
    for (const auto& [field, use] : uses_)
      if (!bound_.count(field.first)) without.insert(field.first);
    report_.withoutScreen.assign(without.begin(), without.end());
    return std::move(report_);
  }

 private:
  using PageBindings = std::map<int, std::vector<Binding>>;

  // Messages read "file:line: page type T, field F: what", e.g. "x.psf:40: page type 5, field 12:
  // ..."; the ":line" part is left out when line is 0.
  void Problem(int type, int field, const std::string& file, int line, const std::string& what) {
    std::string text = file;
    if (line > 0) text += ":" + std::to_string(line);
    text +=
        ": page type " + std::to_string(type) + ", field " + std::to_string(field) + ": " + what;
    report_.problems.push_back({type, field, file, line, std::move(text)});
  }

  void CheckPage(int type, const PageBindings& fields) {
    for (const auto& [field, bindings] : fields) {
      // Every binding after the first is reported against the first, and only the first goes on to
      // CheckBinding, as it is also the one BoundAt returns.
      for (size_t i = 1; i < bindings.size(); ++i)
        Problem(type, field, bindings[i].file, bindings[i].line,
                "bound twice: also by " + Describe(bindings[0]) + " at " + Where(bindings[0]));
      const auto use = uses_.find({type, field});
      // A bound field no code uses gets an empty FieldUse, whose rule kNone then demands an
      // editable control.
      CheckBinding(type, bindings[0], use == uses_.end() ? FieldUse{} : use->second);
    }
    // uses_ is ordered by (type, field), so lower_bound at field 0 lands on this page's first
    // entry and the loop ends at the next type.
    for (auto it = uses_.lower_bound({type, 0}); it != uses_.end() && it->first.first == type;
         ++it) {
      const auto& [field, use] = *it;
      if (fields.count(field.second)) continue;
      std::set<std::string> who = use.readers;
      who.insert(use.writers.begin(), use.writers.end());
      Problem(type, field.second, files_[type], 0,
              "not bound, but " + Join(who) + (who.size() > 1 ? " use" : " uses") + " it");
    }
  }

  void CheckBinding(int type, const Binding& b, const FieldUse& use) {
    const std::string writers = Join(use.writers);
    const std::string control = Describe(b);
    switch (use.write) {
      case WriteRule::kAlways:
        if (b.style == BoundStyle::kOverrideable) {
          Problem(type, b.field, b.file, b.line,
                  writers + " writes it whatever its override flag says, but it is bound to " +
                      control + ": an override would be undone; let the step leave an " +
                      "overridden field alone, or bind it read-only");
        } else if (Editable(b)) {
          Problem(type, b.field, b.file, b.line,
                  writers + " always writes it, but it is bound to " + control +
                      ": bind it as an output or EditReadOnly, or let the step leave an " +
                      "overridden field alone and bind it overridable");
        }
        break;
      case WriteRule::kUnlessOverridden:
        if (b.style != BoundStyle::kOverrideable)
          Problem(type, b.field, b.file, b.line,
                  writers + " writes it while it is not overridden, but it is bound to " + control +
                      ": bind it " + (IsBox(b.kind) ? "CheckBoxOverrideable" : "EditOverrideable"));
        break;
      // A field only emptied on a condition otherwise holds the user's answer, so any binding
      // style is accepted.
      case WriteRule::kEmptiedOnCondition:
        break;
      case WriteRule::kNone:
        if (!Editable(b))
          Problem(type, b.field, b.file, b.line,
                  "shown by " + control + ", but no step computes it: nobody can fill it");
        break;
    }
    // Written kinds are checked only for fields a step fills; for kNone and kEmptiedOnCondition
    // the user's answer decides what the field holds.
    if (use.write == WriteRule::kAlways || use.write == WriteRule::kUnlessOverridden) {
      for (WriteKind kind : WrittenKinds({type, b.field})) {
        if (Fits(kind, b.kind)) continue;
        Problem(
            type, b.field, b.file, b.line,
            writers + " writes " + WriteKindName(kind) + " into it, but it is bound to " + control);
      }
    }
    // Read kinds are checked whatever the write rule, so one field can draw both a write-kind and
    // a read-kind problem.
    for (ReadKind kind : use.readAs) {
      if (FitsRead(kind, b.kind)) continue;
      Problem(type, b.field, b.file, b.line,
              Join(use.readers) + " reads it " + ReadKindName(kind) + ", but it is bound to " +
                  control);
    }
  }

  // What the steps write into a field, a copy standing for what its source holds: what the
  // steps write there, or else what the user answers in the source's control.
  std::set<WriteKind> WrittenKinds(const Field& field) {
    std::set<WriteKind> kinds;
    std::set<Field> visited;
    // Copies are followed to their sources: if (5, 20) is a copy of (3, 8), and (3, 8) is computed
    // by no step but bound to an amount control, the result is {kAmount}. visited stops copy
    // chains that loop back, and a source neither computed nor bound adds nothing.
    std::function<void(const Field&)> collect = [&](const Field& f) {
      if (!visited.insert(f).second) return;
      const auto use = uses_.find(f);
      // kNone and kEmptiedOnCondition count as user answers here, so only kAlways and
      // kUnlessOverridden fields contribute their written kinds.
      const bool computed =
          use != uses_.end() && (use->second.write == WriteRule::kAlways ||
                                 use->second.write == WriteRule::kUnlessOverridden);
      if (!computed) {
        if (const Binding* b = BoundAt(f))
          if (const auto k = AnswerKind(b->kind)) kinds.insert(*k);
        return;
      }
      for (WriteKind k : use->second.kinds)
        if (k != WriteKind::kCopy) kinds.insert(k);
      for (const Field& source : use->second.copiedFrom) collect(source);
    };
    collect(field);
    return kinds;
  }

  // Null when the page has no screen or the field is unbound; otherwise the field's first binding.
  const Binding* BoundAt(const Field& f) const {
    const auto page = bound_.find(f.first);
    if (page == bound_.end()) return nullptr;
    const auto it = page->second.find(f.second);
    return it == page->second.end() ? nullptr : &it->second.front();
  }

  const FieldUses& uses_;
  std::map<int, PageBindings> bound_;
  std::map<int, std::string> files_;
  ScreenCheckReport report_;
};

// "0-7, 28-30"
std::string Ranges(const std::vector<int>& types) {
  // Expects ascending types: each run of consecutive numbers becomes "first-last", so {0,...,7,
  // 28, 29, 30} gives "0-7, 28-30", and a lone number stays as it is.
  std::string out;
  for (size_t i = 0; i < types.size();) {
    size_t j = i;
    while (j + 1 < types.size() && types[j + 1] == types[j] + 1) ++j;
    if (!out.empty()) out += ", ";
    out += std::to_string(types[i]);
    if (j > i) out += "-" + std::to_string(types[j]);
    i = j + 1;
  }
  return out;
}

// A problem of a screen file that does not load: the parser's message "PATH, line N: what"
// (PATH the screen or a block file it places) put the way the check's other problems read.
FormProblem LoadProblem(int type, const std::filesystem::path& screenFile,
                        const std::string& error) {
  FormProblem p{type, -1, screenFile.filename().string(), 0, error};
  std::string what = error;
  const std::string mark = ", line ";
  if (const size_t at = error.find(mark); at != std::string::npos) {
    size_t end = at + mark.size();
    int line = 0;
    while (end < error.size() && error[end] >= '0' && error[end] <= '9')
      line = line * 10 + (error[end++] - '0');
    if (line > 0 && error.compare(end, 2, ": ") == 0) {
      p.file = NameInScreenFolder(error.substr(0, at), screenFile);
      p.line = line;
      what = error.substr(end + 2);
    }
  }
  p.text = p.file + (p.line > 0 ? ":" + std::to_string(p.line) : "") + ": page type " +
           std::to_string(type) + ": " + what;
  return p;
}

}  // namespace

ScreenCheckReport CheckScreens(const std::map<int, Screen>& screens, const FieldUses& uses) {
  return Checker(screens, uses).Run();
}

ScreenCheckReport CheckScreenFiles(const std::filesystem::path& psfFolder, const FieldUses& uses) {
  std::vector<FormProblem> unreadable;
  std::error_code ec;
  std::map<int, std::filesystem::path> files;
  // A missing folder leaves files empty, so no screen is checked and every used page type counts
  // as without a screen; page type -1 marks a problem of the folder, not of a page.
  if (!std::filesystem::is_directory(psfFolder, ec)) {
    unreadable.push_back(
        {-1, -1, psfFolder.string(), 0, psfFolder.string() + ": the screen folder does not exist"});
  } else {
    files = ListScreenFiles(psfFolder, ec);
    if (ec)
      unreadable.push_back(
          {-1, -1, psfFolder.string(), 0,
           psfFolder.string() + ": the screen folder cannot be read: " + ec.message()});
  }
  std::map<int, Screen> screens;
  for (const auto& [type, path] : files) {
    auto parsed = LoadScreenFile(path.string());
    if (!parsed.screen) {
      unreadable.push_back(LoadProblem(type, path, parsed.error));
    } else if (parsed.screen->page != type) {
      const std::string file = path.filename().string();
      unreadable.push_back({type, -1, file, 0,
                            file + ": page type " + std::to_string(type) + ": the file says page " +
                                std::to_string(parsed.screen->page)});
    } else {
      screens.emplace(type, std::move(*parsed.screen));
    }
  }
  ScreenCheckReport report = CheckScreens(screens, uses);
  // Load problems come first in the report, ahead of the Checker's own.
  report.problems.insert(report.problems.begin(), unreadable.begin(), unreadable.end());
  // Pages whose file exists but did not load count as checked. The sort is needed for
  // binary_search, which then drops those pages from withoutScreen so they are not also reported
  // as having no screen.
  for (const FormProblem& p : unreadable)
    if (p.pageType >= 0) report.checked.push_back(p.pageType);
  std::sort(report.checked.begin(), report.checked.end());
  std::erase_if(report.withoutScreen, [&](int t) {
    return std::binary_search(report.checked.begin(), report.checked.end(), t);
  });
  return report;
}

// E.g. "checked 3 screen files (page types 0-2); 4 page types whose fields the program uses have
// no screen yet and were skipped: 1 problem".
std::string Summary(const ScreenCheckReport& report) {
  std::string out = "checked " + std::to_string(report.checked.size()) + " screen files";
  if (!report.checked.empty()) out += " (page types " + Ranges(report.checked) + ")";
  out += "; " + std::to_string(report.withoutScreen.size()) +
         " page types whose fields the program uses have no screen yet and were skipped: " +
         std::to_string(report.problems.size()) +
         (report.problems.size() == 1 ? " problem" : " problems");
  return out;
}

// The fields read by the creditor slot table, the creditor matrix and the case-upload file only,
// without those the calculation steps use.
FieldSet OtherTableFields() {
  return FieldsOf(TableFieldUses());
}

}  // namespace tessaly
