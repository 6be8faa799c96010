// A page change in the main window: store the page shown, recalculate the whole case, build
// the new page's screen and fill it, on the largest Form 101 page with every field of the
// Form 101 pages filled in. Offscreen, without the fade-in.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "entry/main_window.h"
#include "entry/navigation/navigation_commands.h"
#include "entry/override_style.h"
#include "entry/screen_cache.h"
#include "gui_bench_support.h"
#include "screens/screen_model.h"
#include "services/show_error.h"

namespace {

using namespace tessaly;

constexpr int kForm101Pages = 8;

// A value of the control's kind for every bound field of the screen.
void FillPage(const Screen& screen, TAnswer& store) {
  for (const ScreenControl* c : screen.BoundControls()) {
    const std::string text = bench::SampleValue(*c);
    store.Set(screen.page, 0, c->field, text);
  }
}

void BM_PageChangeLargestForm101Page(benchmark::State& state) {
  bench::EnsureApplication();
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() / ("tessaly-bench-home-" + std::to_string(::getpid()));
  MainWindowOptions options;
  options.screenSize = QSize(1400, 900);
  options.fadeIn = false;
  options.folders = ResolveAppFolders(home);
  int errors = 0;
  const ScopedErrorReporter count([&](const ErrorReport&) { ++errors; });
  {
    TfrmMain window(options);
    window.show();
    // The full case, and the page with the most bound controls.
    int largest = -1;
    size_t most = 0;
    for (int type = 0; type < kForm101Pages; ++type) {
      std::string error;
      const auto screen = CachedScreen(window.folders.data / "PSF" / ScreenFileName(type), error);
      if (!screen) continue;
      FillPage(*screen, *window.session.store);
      if (screen->BoundControls().size() > most) {
        most = screen->BoundControls().size();
        largest = type;
      }
    }
    if (largest < 0) {
      state.SkipWithError("no Form 101 screen files installed");
    } else {
      window.DisplayPage(largest * 100);
      for (auto _ : state) window.navigation->Refresh();  // store, calculate, build, fill, focus
      state.counters["page"] = largest;
      state.counters["bound"] = static_cast<double>(most);
    }
    window.session.Modified = false;
  }
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
  if (errors) state.SkipWithError("errors were reported");
}
BENCHMARK(BM_PageChangeLargestForm101Page)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
