// The full calculation chain on a full case, beside a floor measured in the same run: reading
// (converting) once every field the chain reads.
#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <tuple>

#include "calc/calc_driver.h"
#include "calc/conversions.h"
#include "calc/step_page.h"
#include "case/answer_store.h"
#include "case/page_catalogue.h"
#include "services/show_error.h"

namespace {

using namespace tessaly;

// Every continuation page in use and every field of every page in use holding an amount;
// the petition names the debtors, a state and a county the look-ups know.
std::unique_ptr<TAnswer> FullCase() {
  auto store = std::make_unique<TAnswer>();
  for (int t = 0; t < kPageTypes; ++t)
    if (IsContinuationType(t)) store->SetPgCt(t, kMaxContinuation);
  for (int t = 0; t < kPageTypes; ++t)
    for (int c = 0; c <= std::max(0, store->PgCt(t)); ++c)
      for (int f = 0; f < kFields; ++f) store->Set(t, c, f, "1,234");
  store->Set(0, 0, 8, "John");
  store->Set(0, 0, 10, "Public");
  store->Set(1, 0, 50, "TX");
  store->Set(72, 0, 4, "Harris");
  store->Set(83, 0, 14, "Harris");
  return store;
}

std::set<std::tuple<int, int, int>>* g_reads = nullptr;
void RecordRead(int type, int cont, int field) {
  g_reads->emplace(type, cont, field);
}

void BM_CalculateFullCase(benchmark::State& state) {
  const ScopedErrorReporter quiet([](const ErrorReport&) {});
  auto store = FullCase();
  for (auto _ : state) Calculate(*store);
}
BENCHMARK(BM_CalculateFullCase)->Unit(benchmark::kMillisecond);

// The floor: every field the chain reads, converted once.
void BM_CalculateFloor(benchmark::State& state) {
  const ScopedErrorReporter quiet([](const ErrorReport&) {});
  auto store = FullCase();
  std::set<std::tuple<int, int, int>> reads;
  g_reads = &reads;
  const auto previous = SetFieldReadObserver(RecordRead);
  Calculate(*store);
  SetFieldReadObserver(previous);
  for (auto _ : state) {
    double sum = 0;
    for (const auto& [t, c, f] : reads) sum += Str2Float_2(store->Get(t, c, f));
    benchmark::DoNotOptimize(sum);
  }
  state.counters["fields"] = static_cast<double>(reads.size());
}
BENCHMARK(BM_CalculateFloor)->Unit(benchmark::kMillisecond);

}  // namespace
