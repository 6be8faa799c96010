// Answer store and client file: each operation beside a floor measured on the same bytes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "case/answer_store.h"
#include "case/client_file.h"

namespace {

using namespace tessaly;

std::filesystem::path BenchFile(const char* name) {
  return std::filesystem::temp_directory_path() / name;
}

// Every continuation page in use, every field holding a 20-character text.
std::unique_ptr<TAnswer> FullCase() {
  auto store = std::make_unique<TAnswer>();
  for (int t = 0; t < kPageTypes; ++t) store->SetPgCt(t, kMaxContinuation);
  for (int t = 0; t < kPageTypes; ++t)
    for (int c = 0; c < kContinuations; ++c)
      for (int f = 0; f < kFields; ++f) store->Set(t, c, f, "Twenty characters!!!");
  return store;
}

void WritePlain(const std::filesystem::path& file, const std::string& bytes, bool durable) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fflush(out);
  if (durable) fsync(fileno(out));
  std::fclose(out);
}

std::string ReadPlain(const std::filesystem::path& file) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  std::string bytes;
  char buf[1 << 16];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) bytes.append(buf, n);
  std::fclose(in);
  return bytes;
}

void BM_NewStoreAndRelease(benchmark::State& state) {
  for (auto _ : state) {
    auto store = std::make_unique<TAnswer>();
    benchmark::DoNotOptimize(store.get());
  }
}
BENCHMARK(BM_NewStoreAndRelease);

// Write + read of a case: `full` selects the full case, else an untouched one.
void BM_WriteReadCase(benchmark::State& state) {
  const bool full = state.range(0) != 0;
  auto store = full ? FullCase() : std::make_unique<TAnswer>();
  const auto file = BenchFile(full ? "tessaly-bench-full.tsy" : "tessaly-bench-new.tsy");
  for (auto _ : state) {
    WriteClientFile(*store, file);
    TAnswer read;
    benchmark::DoNotOptimize(ReadClientFile(read, file));
  }
  state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(file) * 2);
  state.SetLabel(full ? "full case" : "untouched case");
}
BENCHMARK(BM_WriteReadCase)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor: plain buffered writing and reading of the same bytes. The client file is
// flushed to disk before it replaces the old one (nothing typed may be lost to a crash), so
// the floor is reported both without (range 1 = 0) and with that flush (range 1 = 1).
void BM_WriteReadFloor(benchmark::State& state) {
  const bool full = state.range(0) != 0;
  const bool durable = state.range(1) != 0;
  auto store = full ? FullCase() : std::make_unique<TAnswer>();
  const std::string bytes = EncodeClientFile(*store);
  const auto file = BenchFile("tessaly-bench-floor.bin");
  for (auto _ : state) {
    WritePlain(file, bytes, durable);
    benchmark::DoNotOptimize(ReadPlain(file));
  }
  state.SetBytesProcessed(state.iterations() * bytes.size() * 2);
  state.SetLabel(std::string(full ? "full case floor" : "untouched case floor") +
                 (durable ? ", flushed to disk" : ""));
}
BENCHMARK(BM_WriteReadFloor)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
