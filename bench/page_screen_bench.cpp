// Showing a page: load its screen (parsed once, then cached), build the widgets, decorate,
// fill from the answers and destroy, offscreen; on a synthetic page of about 300 controls and
// on the installed pages (Form 101, Schedule D) when the installation has them. The floor builds
// and destroys the same number of bare line edits in one layout.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "case/case_session.h"
#include "entry/override_style.h"
#include "entry/page_binding.h"
#include "entry/page_builder.h"
#include "entry/screen_cache.h"
#include "gui_bench_support.h"
#include "services/app_folders.h"
#include "services/show_error.h"

namespace {

using namespace tessaly;

constexpr int kSyntheticPage = 28;

// A page of 20 creditor-like blocks (8 bound controls, a text, hints) under a caption header.
std::string SyntheticScreen() {
  std::string s =
      "format: 2\npage: " + std::to_string(kSyntheticPage) +
      "\nform: \"106D\"\ntitle: \"Synthetic page\"\nheader: caption\nblocks:\n"
      "  claim:\n"
      "    - row: [{text: +0, width: 3.0, hint: \"Creditor's Name\"},\n"
      "            {amount: +1, width: 1.3, hint: \"Amount of claim\"},\n"
      "            {amount: +2, width: 1.3, style: EditOverrideable, hint: \"Value\"}]\n"
      "    - row: [\"Who owes the debt?\", {radio: +3, group: g, caption: \"Debtor 1\"},\n"
      "            {radio: +4, group: g, caption: \"Debtor 2\"}, {check: +5, caption: \"Other\"},\n"
      "            {estimate: +6}, {percent: +7, width: 0.7}]\n"
      "items:\n  - part: \"Part 1: List All Secured Claims\"\n";
  for (int i = 0; i < 20; ++i)
    s += "  - {block: claim, at: " + std::to_string(10 + 9 * i) + ", line: \"2." +
         std::to_string(i + 1) + "\", question: \"Creditor\"}\n";
  return s;
}

// A folder holding the synthetic screen, made once per run.
std::filesystem::path SyntheticFolder() {
  static const std::filesystem::path folder = [] {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("tessaly-bench-psf-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / ScreenFileName(kSyntheticPage)) << SyntheticScreen();
    return dir;
  }();
  return folder;
}

// Every bound field of the screen holding a value of its kind.
void FillStore(const Screen& screen, CaseSession& session) {
  for (const ScreenControl* c : screen.BoundControls()) {
    const std::string text = bench::SampleValue(*c);
    session.store->Set(session.CurType, 0, c->field, text);
  }
}

void ShowPage(benchmark::State& state, const std::filesystem::path& folder, int pageType) {
  bench::EnsureApplication();
  const ScopedErrorReporter quiet([&](const ErrorReport& r) {
    state.SkipWithError(("error " + std::to_string(r.code) + ": " + r.detail).c_str());
  });
  std::string error;
  const auto screen = CachedScreen(folder / ScreenFileName(pageType), error);
  if (!screen) {
    state.SkipWithError(error.c_str());
    return;
  }
  CaseSession session;
  session.CurType = pageType;
  FillStore(*screen, session);
  int widgets = 0;
  for (auto _ : state) {
    QWidget panel;
    if (!LoadPageScreen(&panel, folder, pageType)) break;
    Decorate(&panel, {});
    Answer2Components(&panel, session);
    panel.layout()->activate();
    widgets = static_cast<int>(panel.findChildren<QWidget*>().size());
  }
  state.counters["widgets"] = widgets;
  state.counters["bound"] = static_cast<double>(screen->BoundControls().size());
}

void BM_PageScreenSynthetic(benchmark::State& state) {
  ShowPage(state, SyntheticFolder(), kSyntheticPage);
}
BENCHMARK(BM_PageScreenSynthetic)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The installed screens: the petition's pages and Schedule D's (the largest, with its shared
// creditor blocks), each to be shown in under 15 ms (median).
void BM_PageScreenInstalled(benchmark::State& state) {
  ShowPage(state, ResolveAppFolders().data / "PSF", static_cast<int>(state.range(0)));
}
BENCHMARK(BM_PageScreenInstalled)
    ->DenseRange(0, 7)
    ->DenseRange(28, 30)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The floor: as many bare line edits as the synthetic page has widgets, in one layout.
void BM_PageScreenFloor(benchmark::State& state) {
  bench::EnsureApplication();
  for (auto _ : state) {
    QWidget panel;
    auto* layout = new QVBoxLayout(&panel);
    for (int i = 0; i < 300; ++i) layout->addWidget(new QLineEdit(QStringLiteral("1,234.50")));
    layout->activate();
  }
}
BENCHMARK(BM_PageScreenFloor)->Unit(benchmark::kMillisecond);

}  // namespace
