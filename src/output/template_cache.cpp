/*
 * Caches scanned templates by their resolved file path and reuses one only while the file's
 * modification time and size still match. The file is read and scanned outside the lock, so two
 * callers can scan the same file at once, and the last one stores its result. Pages are shared as
 * const, so a caller keeps its page even after Clear. PrintTemplateCache gives one cache for the
 * whole process.
 */
#include "output/template_cache.h"

#include <system_error>

#include "output/field_params.h"

namespace tessaly {

std::shared_ptr<const RtfTemplate> TemplateCache::Get(const std::filesystem::path& folder,
                                                      std::string_view name) {
  const std::optional<std::filesystem::path> file = FindFileNoCase(folder, name);
  if (!file) return nullptr;
  std::error_code timeError;
  std::error_code sizeError;
  const std::filesystem::file_time_type time = std::filesystem::last_write_time(*file, timeError);
  const std::uintmax_t size = std::filesystem::file_size(*file, sizeError);
  const bool known = !timeError && !sizeError;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    auto it = entries_.find(*file);
    if (it != entries_.end() && known && it->second.time == time && it->second.size == size)
      return it->second.page;
  }
  std::optional<std::string> text = ReadFileNoCase(file->parent_path(), file->filename().string());
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!text) {
    entries_.erase(*file);
    return nullptr;
  }
  auto page = std::make_shared<const RtfTemplate>(std::move(*text));
  // A file whose time or size cannot be told is read again next time.
  if (known && page->Text().size() == size)
    entries_[*file] = Entry{time, size, page};
  else
    entries_.erase(*file);
  return page;
}

void TemplateCache::Clear() {
  const std::lock_guard<std::mutex> lock(mutex_);
  entries_.clear();
}

TemplateCache& PrintTemplateCache() {
  static TemplateCache cache;
  return cache;
}

}  // namespace tessaly
