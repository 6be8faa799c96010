/*
 * Keeps parsed screens in one map for the whole process, keyed by the path text. Each entry holds
 * stamps (modification time, size, existence) of the screen file and of each block file the parse
 * listed. CachedScreen stamps the screen file, then re-stamps every stored source. It parses again
 * through LoadScreenFile only when no entry exists or some stamp differs. Every failure drops the
 * entry, so an old screen is not returned for a file that has vanished or no longer parses.
 */
#include "entry/screen_cache.h"

#include <cstdint>
#include <map>
#include <system_error>
#include <vector>

namespace tessaly {

namespace {

// One file a screen was read from, as it was then.
struct SourceStamp {
  std::string file;
  std::filesystem::file_time_type modified;
  std::uintmax_t size = 0;
  bool exists = false;
};

struct CachedEntry {
  std::vector<SourceStamp> sources;  // the screen file first, then its block files
  std::shared_ptr<const Screen> screen;
};

std::map<std::string, CachedEntry>& Cache() {
  static std::map<std::string, CachedEntry> cache;
  return cache;
}

SourceStamp Stamp(const std::string& file) {
  SourceStamp s;
  s.file = file;
  std::error_code ec;
  s.modified = std::filesystem::last_write_time(file, ec);
  // The size is read only when reading the time succeeded, and an error from either call marks the
  // file as missing.
  if (!ec) s.size = std::filesystem::file_size(file, ec);
  s.exists = !ec;
  return s;
}

bool Unchanged(const CachedEntry& entry) {
  for (const SourceStamp& old : entry.sources) {
    const SourceStamp now = Stamp(old.file);
    if (now.exists != old.exists || now.modified != old.modified || now.size != old.size)
      return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<const Screen> CachedScreen(const std::filesystem::path& file, std::string& error) {
  error.clear();
  const std::string key = file.string();
  auto& cache = Cache();
  const SourceStamp stamp = Stamp(key);
  // This check comes before the cache lookup, so a deleted screen file loses its entry even while
  // its block files are unchanged.
  if (!stamp.exists) {
    cache.erase(key);
    error = key + ": the screen file cannot be opened";
    return nullptr;
  }
  if (const auto it = cache.find(key); it != cache.end() && Unchanged(it->second))
    return it->second.screen;

  ScreenParseResult parsed = LoadScreenFile(key);
  if (!parsed.screen) {
    cache.erase(key);
    error = parsed.error;
    return nullptr;
  }
  CachedEntry entry;
  // The stamp was taken before parsing, so if the file changes during the parse, the next call
  // sees a mismatch and parses again. Source 0 of the parse is skipped because this stamp already
  // stands for the screen file.
  entry.sources.push_back(stamp);
  // A screen is read again when one of its block files changes, too.
  for (size_t i = 1; i < parsed.screen->sources.size(); ++i)
    entry.sources.push_back(Stamp(parsed.screen->sources[i]));
  entry.screen = std::make_shared<const Screen>(std::move(*parsed.screen));
  cache[key] = std::move(entry);
  // Callers share ownership of the screen, so a later reparse or ClearScreenCache does not free a
  // screen they still hold.
  return cache[key].screen;
}

void ClearScreenCache() {
  Cache().clear();
}

}  // namespace tessaly
