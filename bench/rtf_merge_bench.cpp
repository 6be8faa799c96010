// Printing a full case: every page that has a screen merged into its template and joined
// into one document, beside the floor of concatenating the same template bytes.
#include <benchmark/benchmark.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "case/answer_store.h"
#include "case/page_catalogue.h"
#include "output/creditor_matrix.h"
#include "output/field_params.h"
#include "output/rtf_merge.h"
#include "output/rtf_template.h"
#include "output/template_generator.h"
#include "screens/screen_model.h"
#include "services/show_error.h"

namespace {

using namespace tessaly;

// glibc moves large blocks between mapped memory and its heap as they are freed, and gives
// heap memory back to the system at its own moments: a document of a few megabytes then
// costs page faults in some runs and not in others, and a floor and a merge measured one
// after the other can differ by a factor of five for that alone. Fixed thresholds keep
// every run on memory that is already mapped, so both measure their own work.
const bool kSteadyHeap = [] {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 256 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
#endif
  return true;
}();

// A continuation page type has 5 pages in use, every other page type 1.
constexpr int kContinuationPages = 5;

// A page template like a generated form page: font table with Wingdings, the join mark
// 45 characters before the body, then table rows of labels, fitted names, amounts and
// check boxes (120 fields, about 20 KB).
std::string SyntheticTemplate(int type) {
  std::string t =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
      "{\\f1\\fnil\\fcharset2 Wingdings;}}{\\*\\tsyjoin\\'b7}"
      "\\paperw12240\\paperh15840\\margl720\\margr720\\fs20\\f0\\pard\r\n";
  t += "{\\b\\fs28 Official Form " + std::to_string(100 + type) + "}\\par\r\n";
  for (int row = 0; row < 40; ++row) {
    const int f = 1 + row * 3;
    const std::string n = std::to_string(row + 1);
    t += "\\trowd\\trgaph108\\trleft-108\\clbrdrt\\brdrs\\brdrw10\\cellx4320"
         "\\clbrdrt\\brdrs\\brdrw10\\cellx8640\\cellx10800\r\n";
    t += "\\pard\\intbl\\fs18 " + n + ". Name of creditor or payee\\cell\\fs20 /*" +
         std::to_string(f) + "/\\cell\\qr $/$" + std::to_string(f + 1) + "/\\cell\\row\r\n";
    t += "\\pard\\fs18 Is the claim disputed? /&" + std::to_string(f + 2) +
         "/ Yes\\tab\\tab Contingent, unliquidated or disputed as described in the "
         "instructions.\\par\r\n";
  }
  t += "\\pard\\qc\\fs16 Page /#200/\\par\r\n}\r\n";
  return t;
}

using PageList = std::vector<std::pair<int, int>>;  // page type, continuation

struct PrintRun {
  std::unique_ptr<TAnswer> answers = std::make_unique<TAnswer>();
  std::map<int, std::string> templates;
  FieldParams params = FieldParams(kFieldParamCount, 2.5);
  PageList pages;  // in print order
};

PrintRun FullCase() {
  PrintRun run;
  for (int t = 0; t < kPageTypes; ++t) {
    if (!HasScreen(t)) continue;
    run.templates[t] = SyntheticTemplate(t);
    const int count = IsContinuationType(t) ? kContinuationPages : 1;
    run.answers->SetPgCt(t, count - 1);
    for (int c = 0; c < count; ++c) {
      run.pages.emplace_back(t, c);
      for (int f = 1; f <= 120; f += 3) {
        run.answers->Set(t, c, f, "First National Bank of Springfield, N.A.");
        run.answers->Set(t, c, f + 1, "12,345.67");
        run.answers->Set(t, c, f + 2, f % 2 ? "X" : "");
      }
      run.answers->Set(t, c, 200, "1");
    }
  }
  return run;
}

size_t TotalTemplateBytes(const PrintRun& run) {
  size_t bytes = 0;
  for (const auto& [t, c] : run.pages) bytes += run.templates.at(t).size();
  return bytes;
}

// The document a print run builds from the pages in print order: room reserved for all of
// them, the first page with its header, every further page merged and joined behind it.
// `templateOf(t)` and `paramsOf(t)` give a page type's scanned template and field parameters.
template <typename TemplateOf, typename ParamsOf>
std::string MergeDocument(const TAnswer& answers, const PageList& pages, TemplateOf templateOf,
                          ParamsOf paramsOf) {
  std::string document;
  size_t size = 0;
  for (const auto& [t, c] : pages) size += MergedSizeHint(templateOf(t));
  document.reserve(size);
  std::string scratch;
  int32_t fontSize = 0;
  bool first = true;
  for (const auto& [t, c] : pages) {
    if (first) {
      MergePageInto(document, answers, t, c, templateOf(t), paramsOf(t), fontSize);
      first = false;
    } else {
      AppendMergedPage(document, scratch, answers, t, c, templateOf(t), paramsOf(t), fontSize);
    }
  }
  return document;
}

void Report(benchmark::State& state, size_t bytes, size_t pages) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.SetLabel(std::to_string(pages) + " pages");
}

// The floor: the template bytes of every page appended to a new document, as a print run
// builds one.
void BM_PrintFloor(benchmark::State& state) {
  const PrintRun run = FullCase();
  for (auto _ : state) {
    std::string document;
    for (const auto& [t, c] : run.pages) document += run.templates.at(t);
    benchmark::DoNotOptimize(document.data());
  }
  Report(state, TotalTemplateBytes(run), run.pages.size());
}
BENCHMARK(BM_PrintFloor)->Unit(benchmark::kMicrosecond);

// The copy alone: the same bytes appended to a buffer kept from run to run, so that no
// memory is allocated or first touched. Only a bound: a print run builds a new document.
void BM_PrintCopyBound(benchmark::State& state) {
  const PrintRun run = FullCase();
  std::string document;
  for (auto _ : state) {
    document.clear();
    for (const auto& [t, c] : run.pages) document += run.templates.at(t);
    benchmark::DoNotOptimize(document.data());
  }
  Report(state, TotalTemplateBytes(run), run.pages.size());
}
BENCHMARK(BM_PrintCopyBound)->Unit(benchmark::kMicrosecond);

// The first print run of a session: each template scanned once, every page merged and
// joined.
void BM_PrintMerge(benchmark::State& state) {
  const ScopedErrorReporter quiet([](const ErrorReport&) {});
  const PrintRun run = FullCase();
  for (auto _ : state) {
    std::map<int, RtfTemplate> scanned;
    const auto templateOf = [&](int t) -> const RtfTemplate& {
      auto it = scanned.find(t);
      if (it == scanned.end()) it = scanned.emplace(t, RtfTemplate(run.templates.at(t))).first;
      return it->second;
    };
    const std::string document = MergeDocument(
        *run.answers, run.pages, templateOf, [&](int) -> const FieldParams& { return run.params; });
    benchmark::DoNotOptimize(document.data());
  }
  Report(state, TotalTemplateBytes(run), run.pages.size());
}
BENCHMARK(BM_PrintMerge)->Unit(benchmark::kMicrosecond);

// Every later print run: the templates come scanned from the print runs' cache.
void BM_PrintMergeScanned(benchmark::State& state) {
  const ScopedErrorReporter quiet([](const ErrorReport&) {});
  const PrintRun run = FullCase();
  std::map<int, RtfTemplate> scanned;
  for (const auto& [t, text] : run.templates) scanned.emplace(t, RtfTemplate(text));
  for (auto _ : state) {
    const std::string document = MergeDocument(
        *run.answers, run.pages, [&](int t) -> const RtfTemplate& { return scanned.at(t); },
        [&](int) -> const FieldParams& { return run.params; });
    benchmark::DoNotOptimize(document.data());
  }
  Report(state, TotalTemplateBytes(run), run.pages.size());
}
BENCHMARK(BM_PrintMergeScanned)->Unit(benchmark::kMicrosecond);

// A full case printed with the templates generated from the installation's screen files
// (and the matrix pages): every page type that has a template, each continuation type and
// the matrix with all their pages, every marked field answered; merged into one document,
// beside the floor of concatenating the same template bytes in the same order. The merge
// takes the templates scanned, as a print run finds them in the cache after the first.
struct GeneratedRun {
  std::unique_ptr<TAnswer> answers = std::make_unique<TAnswer>();
  std::map<int, RtfTemplate> templates;
  std::map<int, FieldParams> params;
  std::vector<std::pair<int, int>> pages;  // page type, continuation, in print order
  size_t bytes = 0;
};

// An answer of the kind the mark prints: a box ticked, an amount, a date, or a name.
std::string AnswerFor(MarkKind kind) {
  switch (kind) {
    case MarkKind::kCheckBox:
      return "X";
    case MarkKind::kAmount:
    case MarkKind::kAmountPlain:
    case MarkKind::kAmountColumn:
      return "12,345.67";
    case MarkKind::kLongDate:
      return "3/14/2026";
    default:
      return "Whitfield & Partners Bankruptcy Law";
  }
}

void AddGeneratedPages(GeneratedRun& r, const PageTemplate& page, int count) {
  const int t = page.pageType;
  const RtfTemplate& scanned = r.templates.emplace(t, RtfTemplate(page.rtf)).first->second;
  r.params.emplace(t, ParseFieldParams(page.dat).value_or(FieldParams{}));
  if (count > 1) r.answers->SetPgCt(t, count - 1);
  for (int c = 0; c < count; ++c) {
    r.pages.emplace_back(t, c);
    r.bytes += page.rtf.size();
    for (const RtfTemplate::Event& e : scanned.Events())
      if (e.type == RtfTemplate::Event::kMarker) r.answers->Set(t, c, e.value, AnswerFor(e.kind));
  }
}

const GeneratedRun& FullGeneratedRun() {
  static const GeneratedRun run = [] {
    GeneratedRun r;
    for (int t = 0; t < kPageTypes; ++t) {
      if (!HasScreen(t)) continue;
      const auto loaded =
          LoadScreenFile(std::string(TESSALY_SOURCE_DATA_DIR) + "/PSF/" + ScreenFileName(t));
      if (!loaded.screen) continue;
      AddGeneratedPages(r, GeneratePageTemplate(*loaded.screen),
                        IsContinuationType(t) ? kContinuations : 1);
    }
    AddGeneratedPages(r, GenerateMatrixTemplate(),
                      kMatrixPrintedCreditors / kMatrixCreditorsPerPage);
    return r;
  }();
  return run;
}

void BM_FullCaseGeneratedFloor(benchmark::State& state) {
  const GeneratedRun& run = FullGeneratedRun();
  for (auto _ : state) {
    std::string document;
    for (const auto& [t, c] : run.pages) document += run.templates.at(t).Text();
    benchmark::DoNotOptimize(document.data());
  }
  Report(state, run.bytes, run.pages.size());
}
BENCHMARK(BM_FullCaseGeneratedFloor)->Unit(benchmark::kMicrosecond);

void BM_FullCaseGeneratedMerge(benchmark::State& state) {
  const ScopedErrorReporter quiet([](const ErrorReport&) {});
  const GeneratedRun& run = FullGeneratedRun();
  for (auto _ : state) {
    const std::string document = MergeDocument(
        *run.answers, run.pages, [&](int t) -> const RtfTemplate& { return run.templates.at(t); },
        [&](int t) -> const FieldParams& { return run.params.at(t); });
    benchmark::DoNotOptimize(document.data());
  }
  Report(state, run.bytes, run.pages.size());
}
BENCHMARK(BM_FullCaseGeneratedMerge)->Unit(benchmark::kMicrosecond);

// The first print run of a session, which scans each template once.
void BM_FullCaseGeneratedMergeScanning(benchmark::State& state) {
  const ScopedErrorReporter quiet([](const ErrorReport&) {});
  const GeneratedRun& run = FullGeneratedRun();
  for (auto _ : state) {
    std::map<int, RtfTemplate> scanned;
    const auto templateOf = [&](int t) -> const RtfTemplate& {
      auto it = scanned.find(t);
      if (it == scanned.end())
        it = scanned.emplace(t, RtfTemplate(run.templates.at(t).Text())).first;
      return it->second;
    };
    const std::string document =
        MergeDocument(*run.answers, run.pages, templateOf,
                      [&](int t) -> const FieldParams& { return run.params.at(t); });
    benchmark::DoNotOptimize(document.data());
  }
  Report(state, run.bytes, run.pages.size());
}
BENCHMARK(BM_FullCaseGeneratedMergeScanning)->Unit(benchmark::kMicrosecond);

// Only a bound, not a way to print: the same walk through the same pages with each answer
// copied in as it stands (no escaping, no fitting, a fixed size word around it; a box as
// one fixed text) into a buffer allocated once, large enough for the whole document. No
// merge that keeps the printing rules can be faster than this.
void BM_FullCaseMergeBound(benchmark::State& state) {
  const GeneratedRun& run = FullGeneratedRun();
  std::vector<char> buffer(run.bytes * 2 + (size_t{1} << 20));
  constexpr std::string_view kBox = "\\f1 \\fs23 \\uc0\\u61693 \\fs20\\f0 ";
  for (auto _ : state) {
    char* out = buffer.data();
    const auto put = [&out](const char* from, size_t count) {
      std::memcpy(out, from, count);
      out += count;
    };
    for (const auto& [t, c] : run.pages) {
      const RtfTemplate& page = run.templates.at(t);
      const std::string& text = page.Text();
      size_t copied = 0;
      for (const RtfTemplate::Event& e : page.Events()) {
        if (e.type != RtfTemplate::Event::kMarker) continue;
        put(text.data() + copied, e.begin - copied);
        copied = e.end;
        const std::string& answer = run.answers->Get(t, c, e.value);
        if (e.kind == MarkKind::kCheckBox) {
          put(kBox.data(), kBox.size());
        } else {
          put("\\fs18 ", 6);
          put(answer.data(), answer.size());
          put("\\fs20 ", 6);
        }
      }
      put(text.data() + copied, text.size() - copied);
    }
    benchmark::DoNotOptimize(out);
  }
  Report(state, run.bytes, run.pages.size());
}
BENCHMARK(BM_FullCaseMergeBound)->Unit(benchmark::kMicrosecond);

}  // namespace
