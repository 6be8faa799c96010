#include "entry/screen_cache.h"

#include <cstdint>
#include <map>
#include <system_error>

namespace tessaly {

namespace {

struct CachedEntry {
  std::filesystem::file_time_type modified;
  std::uintmax_t size = 0;
  std::shared_ptr<const Screen> screen;
};

std::map<std::string, CachedEntry>& Cache() {
  static std::map<std::string, CachedEntry> cache;
  return cache;
}

}  // namespace

std::shared_ptr<const Screen> CachedScreen(const std::filesystem::path& file, std::string& error) {
  error.clear();
  std::error_code ec;
  const auto modified = std::filesystem::last_write_time(file, ec);
  const std::uintmax_t size = ec ? 0 : std::filesystem::file_size(file, ec);
  const std::string key = file.string();
  auto& cache = Cache();
  if (ec) {
    cache.erase(key);
    error = key + ": the screen file cannot be opened";
    return nullptr;
  }
  if (const auto it = cache.find(key);
      it != cache.end() && it->second.modified == modified && it->second.size == size)
    return it->second.screen;

  ScreenParseResult parsed = LoadScreenFile(key);
  if (!parsed.screen) {
    cache.erase(key);
    error = parsed.error;
    return nullptr;
  }
  auto screen = std::make_shared<const Screen>(std::move(*parsed.screen));
  cache[key] = {modified, size, screen};
  return screen;
}

void ClearScreenCache() {
  Cache().clear();
}

}  // namespace tessaly
