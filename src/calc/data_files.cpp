/*
 * Keeps each data file's lines in one process-wide map keyed by the path text and guarded by one
 * mutex. CachedFileLines checks the file's size and write time before locking, and rereads only
 * when either differs from the stored entry. It hands out shared, immutable line lists, so a
 * caller can keep an older list after a reread. ReadLeadingNumbers and ReportDataFileProblem are
 * the parsing and error helpers that table parsers use on those lines.
 */
#include "calc/data_files.h"

#include <charconv>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "services/show_error.h"
#include "services/strings.h"

namespace tessaly {

namespace {

struct CacheEntry {
  std::filesystem::file_time_type modified;
  std::uintmax_t size = 0;
  std::shared_ptr<const FileLines> lines;
};

std::mutex& CacheMutex() {
  static std::mutex m;
  return m;
}

std::map<std::string, CacheEntry>& Cache() {
  static std::map<std::string, CacheEntry> cache;
  return cache;
}

std::shared_ptr<const FileLines> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return nullptr;
  std::string text = buffer.str();
  // A leading UTF-8 byte order mark is dropped so that the first line parses like the others.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);

  auto lines = std::make_shared<FileLines>();
  for (const std::string_view line : SplitLines(text)) lines->emplace_back(line);
  return lines;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

std::shared_ptr<const FileLines> CachedFileLines(const std::filesystem::path& file) {
  std::error_code ec;
  // Both stats run before the lock. If either fails, for example because the file is gone, null is
  // returned and any old entry stays in the map.
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) return nullptr;
  const auto modified = std::filesystem::last_write_time(file, ec);
  if (ec) return nullptr;

  std::lock_guard lock(CacheMutex());
  auto& cache = Cache();
  const std::string key = file.string();
  auto it = cache.find(key);
  // A hit needs both the time and the size to match, so a rewrite that keeps the time but changes
  // the length is still reread.
  if (it != cache.end() && it->second.modified == modified && it->second.size == size)
    return it->second.lines;
  auto lines = ReadLines(file);
  if (!lines) {
    // A failed read drops the entry, so a later call tries the file again rather than returning
    // stale lines.
    cache.erase(key);
    return nullptr;
  }
  cache[key] = CacheEntry{modified, size, lines};
  return lines;
}

void ClearDataFileCache() {
  std::lock_guard lock(CacheMutex());
  Cache().clear();
}

bool ReadLeadingNumbers(std::string_view line, std::span<long long> out, std::size_t& rest) {
  std::size_t pos = 0;
  for (long long& number : out) {
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    if (pos >= line.size()) return false;
    if (line[pos] == '+') ++pos;  // from_chars takes "-" but not "+"
    const char* first = line.data() + pos;
    const char* last = line.data() + line.size();
    auto [ptr, ec] = std::from_chars(first, last, number);
    if (ec != std::errc() || ptr == first) return false;
    pos = static_cast<std::size_t>(ptr - line.data());
    if (pos < line.size() && !IsBlank(line[pos])) return false;  // e.g. "12a" or "1.5"
  }
  // Example: " 5\t10 rest" with two outputs gives 5 and 10, and rest 5, the blank before "rest".
  rest = pos;
  return true;
}

void ReportDataFileProblem(const std::filesystem::path& file, int lineNumber,
                           std::string_view what) {
  std::string detail = file.string();
  // Zero or a negative number means the whole file rather than one line.
  if (lineNumber > 0) {
    detail += ", line " + std::to_string(lineNumber);
  } else {
    detail += " (the file is missing or cannot be read)";
  }
  if (!what.empty()) {
    detail += ": ";
    detail += what;
  }
  ShowError(ErrorCode::kDataFileUnreadable, detail);
}

}  // namespace tessaly
