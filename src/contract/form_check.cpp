#include "contract/form_check.h"

#include <map>
#include <regex>

#include "calc/calc_driver.h"
#include "calc/header_copies.h"
#include "calc/step_page.h"
#include "case/answer_store.h"
#include "case/page_catalogue.h"
#include "output/case_upload.h"
#include "output/creditor_matrix.h"
#include "screens/screen_model.h"
#include "services/show_error.h"

namespace tessaly {

namespace {

FieldSet* g_seen = nullptr;
void Record(int type, int, int field) {
  g_seen->emplace(type, field);
}

// A case with every continuation page type holding one page, every field set to `text`.
std::unique_ptr<TAnswer> CaseWithEveryField(const std::string& text) {
  auto store = std::make_unique<TAnswer>();
  for (int t = 0; t < kPageTypes; ++t)
    if (IsContinuationType(t)) store->SetPgCt(t, 1);
  if (!text.empty())
    for (int t = 0; t < kPageTypes; ++t)
      for (int c = 0; c <= std::max(0, store->PgCt(t)); ++c)
        for (int f = 0; f < kFields; ++f) store->Set(t, c, f, text);
  return store;
}

// The fields the page's header routine fills: 0..8 for the case caption, 0..3 for the
// debtor header.
int HeaderFieldCount(HeaderKind kind) {
  switch (kind) {
    case HeaderKind::kCaseCaption:
      return 9;
    case HeaderKind::kDebtorHeader:
      return 4;
    case HeaderKind::kNone:
      return 0;
  }
  return 0;
}

const char* HeaderName(HeaderKind kind) {
  switch (kind) {
    case HeaderKind::kCaseCaption:
      return "caption";
    case HeaderKind::kDebtorHeader:
      return "debtor";
    case HeaderKind::kNone:
      return "none";
  }
  return "none";
}

}  // namespace

FieldSet CalculationFields() {
  FieldSet seen;
  g_seen = &seen;
  const ScopedErrorReporter quiet([](const ErrorReport&) {});  // "X" is no amount: that's fine
  const auto previousRead = SetFieldReadObserver(Record);
  const auto previousWrite = SetFieldWriteObserver(Record);
  for (const char* text : {"", "X"}) Calculate(*CaseWithEveryField(text));
  SetFieldReadObserver(previousRead);
  SetFieldWriteObserver(previousWrite);
  g_seen = nullptr;
  return seen;
}

FieldSet OtherTableFields() {
  FieldSet fields = MatrixFields();
  fields.merge(CaseUploadFields());
  return fields;
}

FormCheckReport CheckScreenFolder(const std::filesystem::path& psfFolder,
                                  const FieldSet& required) {
  FormCheckReport report;
  std::error_code ec;
  if (!std::filesystem::is_directory(psfFolder, ec)) {
    report.problems.push_back(psfFolder.string() + ": the screen folder does not exist");
    return report;
  }
  std::map<int, std::filesystem::path> files;
  static const std::regex kName(R"(page(\d{1,3})\.psf)", std::regex::icase);
  for (const auto& entry : std::filesystem::directory_iterator(psfFolder, ec)) {
    std::smatch m;
    const std::string name = entry.path().filename().string();
    if (std::regex_match(name, m, kName)) files[std::stoi(m[1])] = entry.path();
  }
  for (const auto& [type, path] : files) {
    ++report.screensChecked;
    const std::string file = path.filename().string();
    auto problem = [&](const std::string& what) { report.problems.push_back(file + ": " + what); };
    const auto parsed = LoadScreenFile(path.string());
    if (!parsed.screen) {
      report.problems.push_back(parsed.error);
      continue;
    }
    const Screen& screen = *parsed.screen;
    if (screen.page != type)
      problem("page: " + std::to_string(screen.page) + " in the file of page " +
              std::to_string(type));
    if (!HasScreen(type)) problem("page type " + std::to_string(type) + " has no screen");

    std::map<int, int> boundAt;  // field -> line of its first control
    for (const ScreenControl* c : screen.BoundControls()) {
      const auto [it, fresh] = boundAt.emplace(c->field, c->sourceLine);
      if (!fresh)
        problem("field " + std::to_string(c->field) + " is bound twice (lines " +
                std::to_string(it->second) + " and " + std::to_string(c->sourceLine) + ")");
    }
    const HeaderKind kind = HeaderKindOf(type);
    if (screen.header != HeaderName(kind))
      problem(std::string("header: ") + screen.header + ", but the page's header is " +
              HeaderName(kind));
    const int headerFields = HeaderFieldCount(kind);
    for (int f = 0; f < headerFields; ++f) {
      if (boundAt.count(f))
        problem("field " + std::to_string(f) + " belongs to the page header and is bound again");
    }
    for (const auto& [t, f] : required) {
      if (t != type || f < headerFields || boundAt.count(f)) continue;
      problem("field " + std::to_string(f) + " is named by the program's rules but not bound");
    }
  }
  return report;
}

}  // namespace tessaly
