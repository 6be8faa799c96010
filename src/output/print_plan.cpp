/*
 * Builds the print selection and the page list behind it. Rows() is the one table of boxes in
 * print order, with the steps each box prints. PrintBoxes derives captions and keys from it, and
 * InitialTicks and PrintPlan decide which boxes start ticked. PrintPages expands the ticked rows
 * into page references that PrintSend merges through RtfDocumentBuilder. Indexes into ticks, boxes
 * and rows all match, since each is built by walking Rows() in order.
 */
#include "output/print_plan.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "calc/conversions.h"
#include "output/creditor_matrix.h"
#include "output/rtf_document.h"
#include "services/show_error.h"
#include "services/strings.h"

namespace tessaly {

namespace {

// How PrintPages expands a step into page references; every kind other than kPage reads the
// answers or a page count to decide how many pages it gives and which.
enum class StepKind {
  kPage,           // continuation 0 of the type
  kContinuations,  // continuations 1 .. PgCt of the type
  kForm101Last,    // type 6 when answer 6 of type 6 holds text, else type 7
  kForm423,        // Debtor 1's page, and Debtor 2's when Debtor 2 has a last name
  kMatrix,         // continuations 0 .. PgCt - 1 of the matrix pages
};

struct Step {
  StepKind kind;
  int type;
};

// A box of the selection: a form of the forms table, by its id, or the creditor matrix
// (kMatrixBox), with the pages it prints in print order.
constexpr std::string_view kMatrixBox = "Matrix";

struct BoxRow {
  std::string_view form;
  std::vector<Step> steps;
};

Step P(int type) {
  return {StepKind::kPage, type};
}
Step C(int type) {
  return {StepKind::kContinuations, type};
}

// Each page type from first to last inclusive, as continuation 0: Range(10, 11) gives P(10),
// P(11).
std::vector<Step> Range(int first, int last) {
  std::vector<Step> steps;
  for (int t = first; t <= last; ++t) steps.push_back(P(t));
  return steps;
}

// In print order: 113 after 108, the matrix last.
const std::vector<BoxRow>& Rows() {
  // Built once on first use; the order of the rows fixes the box indexes that PrintBoxes,
  // PageTypesOfBox and PrintPages share.
  static const std::vector<BoxRow> rows = {
      {"101", {P(0), P(1), P(2), P(3), P(4), P(5), {StepKind::kForm101Last, 6}}},
      {"101A", {P(8)}},
      {"101B", {P(9)}},
      {"103A", Range(10, 11)},
      {"103B", Range(12, 15)},
      {"106AB", Range(16, 25)},
      {"106C", {P(26), C(27)}},
      {"106D", {P(28), C(29), C(30)}},
      {"106EF", {P(31), C(32), P(33), C(34), C(35), P(36)}},
      {"106G", {P(37), C(38)}},
      {"106H", {P(39), C(40)}},
      {"106I", Range(41, 42)},
      {"106J", Range(43, 45)},
      {"106J-2", Range(46, 48)},
      {"106Sum", Range(49, 50)},
      {"106Dec", {P(51)}},
      {"107", Range(52, 63)},
      {"108", Range(64, 65)},
      {"113",
       {P(97), P(98), C(106), P(99), C(107), C(108), P(100), C(109), C(110), P(101), C(111), P(102),
        C(112), C(113), P(103), C(114), P(104), P(105)}},
      {"121", {P(66)}},
      {"122A-1", Range(67, 68)},
      {"122A-1Supp", {P(69)}},
      {"122A-2", Range(70, 78)},
      {"122C-1", Range(79, 81)},
      {"122C-2", Range(82, 89)},
      {"423", {{StepKind::kForm423, kForm423PageType}}},
      {"2030", Range(95, 96)},
      {kMatrixBox, {{StepKind::kMatrix, kCreditorMatrixPageType}}},
  };
  return rows;
}

// The box's name: the form id without its hyphens, as the check boxes are named.
std::string BoxKey(std::string_view form) {
  std::string key;
  for (char c : form)
    if (c != '-') key += c;
  return key;
}

bool NotZero(const TAnswer& s, int type, int field) {
  return Str2Float_2(s.Get(type, 0, field)) != 0;
}
bool IsX(const TAnswer& s, int type, int field) {
  return s.Get(type, 0, field) == "X";
}
bool HasText(const TAnswer& s, int type, int field) {
  return !s.Get(type, 0, field).empty();
}

// The upper-cased names of the files in the folder.
std::set<std::string> FileNames(const std::filesystem::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  // With the error code, a missing or unreadable folder yields no names rather than throwing,
  // which leaves every box unavailable.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    names.insert(AsciiUpper(entry.path().filename().string()));
  return names;
}

}  // namespace

const std::vector<PrintBox>& PrintBoxes() {
  // The keys the boxes view, kept as long as the boxes.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const auto& row : Rows()) k.push_back(BoxKey(row.form));
    return k;
  }();
  // Built after keys, so each key's string_view points into a string that lives as long as the
  // boxes; an id missing from the forms table throws on first use.
  static const std::vector<PrintBox> boxes = [] {
    std::vector<PrintBox> b;
    for (size_t i = 0; i < Rows().size(); ++i) {
      const std::string_view id = Rows()[i].form;
      if (id == kMatrixBox) {
        // The matrix has no form entry, so its caption is fixed and its form id left empty.
        b.push_back({keys[i], "Creditor's Matrix", {}, false});
        continue;
      }
      const FormInfo* form = FindForm(id);
      if (!form) throw std::logic_error("print selection: unknown form " + std::string(id));
      b.push_back({keys[i], form->title, form->id, form->discontinued});
    }
    return b;
  }();
  return boxes;
}

int FindPrintBox(std::string_view key) {
  const auto& boxes = PrintBoxes();
  for (size_t i = 0; i < boxes.size(); ++i)
    if (EqualsIgnoringCase(boxes[i].key, key)) return static_cast<int>(i);
  return -1;
}

std::vector<bool> InitialTicks(const TAnswer& s) {
  std::vector<bool> t;
  for (const PrintBox& box : PrintBoxes()) {
    // Compared with the form id, hyphens included; the matrix box's empty id matches no branch, so
    // it always starts clear.
    const std::string_view k = box.form;
    bool on = false;
    if (k == "101" || k == "106G" || k == "106H" || k == "106I" || k == "106J" || k == "106Sum" ||
        k == "106Dec" || k == "107" || k == "2030")
      on = true;
    else if (k == "106AB" || k == "106C")
      on = NotZero(s, 49, 12);
    else if (k == "106D")
      on = NotZero(s, 49, 13);
    else if (k == "106EF")
      on = NotZero(s, 49, 14) || NotZero(s, 49, 15);
    else if (k == "106J-2")
      on = IsX(s, 43, 16);
    else if (k == "108")
      on = HasText(s, 64, 10) || HasText(s, 65, 4);
    else if (k == "113")
      on = NotZero(s, kForm113ExhibitPageType, 10);
    else if (k == "122A-1")
      on = IsX(s, 0, 3);
    else if (k == "122A-1Supp")
      on = IsX(s, 69, 10) || IsX(s, 69, 11);
    else if (k == "122A-2")
      on = IsX(s, 68, 27);
    else if (k == "122C-1")
      on = IsX(s, 0, 6);
    else if (k == "122C-2")
      on = IsX(s, 81, 8);
    // A discontinued form prints only when the user ticks it (for an older case).
    t.push_back(on && !box.discontinued);
  }
  return t;
}

std::vector<int> PageTypesOfBox(int box) {
  std::vector<int> types;
  for (const Step& step : Rows().at(box).steps) {
    types.push_back(step.type);
    // The last step of 101 can print either page 6 or page 7, so both templates count toward
    // availability.
    if (step.kind == StepKind::kForm101Last) types.push_back(7);
  }
  return types;
}

std::vector<PageRef> PrintPages(const TAnswer& s, const std::vector<bool>& ticked) {
  std::vector<PageRef> pages;
  const auto& rows = Rows();
  // A ticks vector shorter than the rows leaves the remaining boxes out.
  for (size_t i = 0; i < rows.size() && i < ticked.size(); ++i) {
    if (!ticked[i]) continue;
    for (const Step& step : rows[i].steps) {
      switch (step.kind) {
        case StepKind::kPage:
          pages.push_back({step.type, 0});
          break;
        case StepKind::kContinuations:
          // E.g. a page count of 3 for type 27 adds (27,1), (27,2), (27,3); counts above
          // kMaxContinuation are cut there.
          for (int c = 1; c <= std::min(s.PgCt(step.type), kMaxContinuation); ++c)
            pages.push_back({step.type, c});
          break;
        case StepKind::kForm101Last:
          pages.push_back({HasText(s, 6, 6) ? 6 : 7, 0});
          break;
        case StepKind::kForm423:
          pages.push_back({step.type, 0});
          // Continuation 1 is the second debtor's page, added only when answer 28 of type 0 holds
          // text.
          if (HasText(s, 0, 28)) pages.push_back({step.type, 1});
          break;
        case StepKind::kMatrix:
          // Unlike kContinuations this starts at continuation 0, so a page count of 2 gives
          // (type,0) and (type,1); a count of 0 gives no matrix page, which is how PrintSend can
          // reach kNoPages.
          for (int c = 0; c < std::min(s.PgCt(step.type), kContinuations); ++c)
            pages.push_back({step.type, c});
          break;
      }
    }
  }
  return pages;
}

PrintPlan::PrintPlan(const TAnswer& store, const std::filesystem::path& templateFolder) {
  const std::set<std::string> files = FileNames(templateFolder);
  ticked_ = InitialTicks(store);
  for (size_t i = 0; i < ticked_.size(); ++i) {
    bool all = true;
    for (int type : PageTypesOfBox(static_cast<int>(i)))
      all = all && files.count("PAGE" + std::to_string(type) + ".RTF") > 0;
    available_.push_back(all);
    // The initial ticks are cut back to the available boxes here, so the view never starts with a
    // tick it would refuse.
    if (!all) ticked_[i] = false;
  }
}

bool PrintPlan::SetTicked(size_t i, bool ticked) {
  // Clearing is always allowed; at() throws for an index past the boxes.
  if (ticked && !available_.at(i)) return false;
  ticked_.at(i) = ticked;
  return true;
}

void PrintPlan::ClearAll() {
  std::fill(ticked_.begin(), ticked_.end(), false);
}

void PrintPlan::CheckAll() {
  ticked_ = available_;
}

bool PrintPlan::AnyTicked() const {
  return std::find(ticked_.begin(), ticked_.end(), true) != ticked_.end();
}

std::filesystem::path ParamFolderFor(const std::filesystem::path& templateFolder,
                                     const std::filesystem::path& dataFolder) {
  std::error_code ec;
  std::filesystem::path folder = templateFolder;
  // A trailing separator leaves an empty filename, and parent_path would then only strip that
  // separator; e.g. "X/RTF/" becomes "X/RTF", whose sibling "X/DAT" is tried.
  if (!folder.has_filename()) folder = folder.parent_path();  // "…/RTF/" names "…/RTF"
  const auto beside = folder.parent_path() / "DAT";
  if (std::filesystem::is_directory(beside, ec)) return beside;
  return dataFolder / "DAT";
}

std::string PrintedMatrixNotice(const PrintResult& run, const std::vector<bool>& ticked) {
  const int box = FindPrintBox("Matrix");
  // Bounds-checked because the ticks come from the caller and may be shorter than the boxes.
  if (run.status != PrintStatus::kPrinted || box < 0 || static_cast<size_t>(box) >= ticked.size() ||
      !ticked[static_cast<size_t>(box)])
    return {};
  return MatrixOverflowNotice(run.matrix);
}

PrintResult PrintSend(TAnswer& store, const std::vector<bool>& ticked,
                      const std::filesystem::path& templateFolder,
                      const std::filesystem::path& paramFolder, int32_t fontSize) {
  PrintResult result;
  result.fontSize = fontSize;
  // Filled first, even with nothing ticked, so the matrix page count that PrintPages reads is
  // current and the result always reports the creditors.
  result.matrix = FillMatrixPages(store);
  // The status stays at its default, kNothingTicked.
  if (std::find(ticked.begin(), ticked.end(), true) == ticked.end()) return result;
  const std::vector<PageRef> pages = PrintPages(store, ticked);
  if (pages.empty()) {
    result.status = PrintStatus::kNoPages;
    return result;
  }
  RtfDocumentBuilder builder(store, templateFolder, paramFolder, fontSize);
  builder.Reserve(pages);
  if (!builder.StartDocument(pages.front().type)) {
    ShowError(ErrorCode::kPrintNotStarted, "Page " + std::to_string(pages.front().type));
    result.status = PrintStatus::kFirstPageFailed;
    // The builder's font size is handed back so the next run starts from it.
    result.fontSize = builder.FontSize();
    return result;
  }
  result.pages = 1;
  for (size_t i = 1; i < pages.size(); ++i)
    if (builder.AppendPage(pages[i].type, pages[i].cont)) ++result.pages;
  result.status = PrintStatus::kPrinted;
  result.fontSize = builder.FontSize();
  result.faults = builder.Faults();
  result.document = builder.TakeDocument();
  return result;
}

}  // namespace tessaly
