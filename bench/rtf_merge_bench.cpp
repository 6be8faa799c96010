// Printing a full case: every page that has a screen merged into its template and joined
// into one document, beside the floor of concatenating the same template bytes.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "case/answer_store.h"
#include "case/page_catalogue.h"
#include "output/field_params.h"
#include "output/rtf_merge.h"
#include "output/rtf_template.h"
#include "output/template_generator.h"
#include "screens/screen_model.h"
#include "services/show_error.h"

namespace {

using namespace tessaly;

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

struct PrintRun {
  std::unique_ptr<TAnswer> answers = std::make_unique<TAnswer>();
  std::map<int, std::string> templates;
  FieldParams params = FieldParams(kFieldParamCount, 2.5);
  std::vector<std::pair<int, int>> pages;  // page type, continuation, in print order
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

// The floor: the template bytes of every page appended to a new document, as a print run
// builds one.
void BM_PrintFloor(benchmark::State& state) {
  const PrintRun run = FullCase();
  for (auto _ : state) {
    std::string document;
    for (const auto& [t, c] : run.pages) document += run.templates.at(t);
    benchmark::DoNotOptimize(document.data());
  }
  state.SetBytesProcessed(state.iterations() * TotalTemplateBytes(run));
  state.SetLabel(std::to_string(run.pages.size()) + " pages");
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
  state.SetBytesProcessed(state.iterations() * TotalTemplateBytes(run));
  state.SetLabel(std::to_string(run.pages.size()) + " pages");
}
BENCHMARK(BM_PrintCopyBound)->Unit(benchmark::kMicrosecond);

// A print run: each template scanned once per document, every page merged and joined.
void BM_PrintMerge(benchmark::State& state) {
  const ScopedErrorReporter quiet([](const ErrorReport&) {});
  const PrintRun run = FullCase();
  for (auto _ : state) {
    std::map<int, RtfTemplate> scanned;
    std::string document;
    std::string scratch;
    int32_t fontSize = 0;
    bool first = true;
    for (const auto& [t, c] : run.pages) {
      auto it = scanned.find(t);
      if (it == scanned.end()) it = scanned.emplace(t, RtfTemplate(run.templates.at(t))).first;
      if (first) {
        MergePageInto(document, *run.answers, t, c, it->second, run.params, fontSize);
        first = false;
      } else {
        AppendMergedPage(document, scratch, *run.answers, t, c, it->second, run.params, fontSize);
      }
    }
    benchmark::DoNotOptimize(document.data());
  }
  state.SetBytesProcessed(state.iterations() * TotalTemplateBytes(run));
  state.SetLabel(std::to_string(run.pages.size()) + " pages");
}
BENCHMARK(BM_PrintMerge)->Unit(benchmark::kMicrosecond);

// The same with the templates scanned before the run (kept between print runs).
void BM_PrintMergeScanned(benchmark::State& state) {
  const ScopedErrorReporter quiet([](const ErrorReport&) {});
  const PrintRun run = FullCase();
  std::map<int, RtfTemplate> scanned;
  for (const auto& [t, text] : run.templates) scanned.emplace(t, RtfTemplate(text));
  for (auto _ : state) {
    std::string document;
    std::string scratch;
    int32_t fontSize = 0;
    bool first = true;
    for (const auto& [t, c] : run.pages) {
      if (first) {
        MergePageInto(document, *run.answers, t, c, scanned.at(t), run.params, fontSize);
        first = false;
      } else {
        AppendMergedPage(document, scratch, *run.answers, t, c, scanned.at(t), run.params,
                         fontSize);
      }
    }
    benchmark::DoNotOptimize(document.data());
  }
  state.SetBytesProcessed(state.iterations() * TotalTemplateBytes(run));
  state.SetLabel(std::to_string(run.pages.size()) + " pages");
}
BENCHMARK(BM_PrintMergeScanned)->Unit(benchmark::kMicrosecond);

// Form 101 with the templates generated from the installation's screen files: every bound
// field of its eight pages answered, merged into one document, beside the floor of
// concatenating the same template bytes.
struct GeneratedRun {
  std::unique_ptr<TAnswer> answers = std::make_unique<TAnswer>();
  std::map<int, RtfTemplate> templates;
  std::map<int, FieldParams> params;
  size_t bytes = 0;
};

const GeneratedRun& Form101Run() {
  static const GeneratedRun run = [] {
    GeneratedRun r;
    for (int t = 0; t <= 7; ++t) {
      const auto loaded =
          LoadScreenFile(std::string(TESSALY_SOURCE_DATA_DIR) + "/PSF/" + ScreenFileName(t));
      if (!loaded.screen) continue;
      const PageTemplate page = GeneratePageTemplate(*loaded.screen);
      r.bytes += page.rtf.size();
      r.templates.emplace(t, RtfTemplate(page.rtf));
      r.params.emplace(t, ParseFieldParams(page.dat).value_or(FieldParams{}));
      for (const ScreenControl* c : loaded.screen->BoundControls()) {
        const bool tick = c->kind == ControlKind::kCheck || c->kind == ControlKind::kRadio ||
                          c->kind == ControlKind::kEstimate;
        const bool amount = c->kind == ControlKind::kEdit && c->editKind != kEditText;
        r.answers->Set(t, 0, c->field,
                       tick     ? "X"
                       : amount ? "12,345.67"
                                : "Whitfield & Partners Bankruptcy Law");
      }
    }
    return r;
  }();
  return run;
}

void BM_Form101GeneratedFloor(benchmark::State& state) {
  const GeneratedRun& run = Form101Run();
  for (auto _ : state) {
    std::string document;
    for (const auto& [t, page] : run.templates) document += page.Text();
    benchmark::DoNotOptimize(document.data());
  }
  state.SetBytesProcessed(state.iterations() * run.bytes);
  state.SetLabel(std::to_string(run.templates.size()) + " pages");
}
BENCHMARK(BM_Form101GeneratedFloor)->Unit(benchmark::kMicrosecond);

void BM_Form101GeneratedMerge(benchmark::State& state) {
  const ScopedErrorReporter quiet([](const ErrorReport&) {});
  const GeneratedRun& run = Form101Run();
  for (auto _ : state) {
    std::string document;
    std::string scratch;
    int32_t fontSize = 0;
    bool first = true;
    for (const auto& [t, page] : run.templates) {
      if (first) {
        MergePageInto(document, *run.answers, t, 0, page, run.params.at(t), fontSize);
        first = false;
      } else {
        AppendMergedPage(document, scratch, *run.answers, t, 0, page, run.params.at(t), fontSize);
      }
    }
    benchmark::DoNotOptimize(document.data());
  }
  state.SetBytesProcessed(state.iterations() * run.bytes);
  state.SetLabel(std::to_string(run.templates.size()) + " pages");
}
BENCHMARK(BM_Form101GeneratedMerge)->Unit(benchmark::kMicrosecond);

}  // namespace
