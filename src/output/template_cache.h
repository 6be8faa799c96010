// Scanned page templates kept from one print run to the next: a template file is read and
// scanned again only when its time or size has changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

#include "output/rtf_template.h"

namespace tessaly {

class TemplateCache {
 public:
  // The scanned template `name` in the folder (the name matched without regard to letter
  // case); null when there is no such file or it cannot be read, and nothing is kept then.
  std::shared_ptr<const RtfTemplate> Get(const std::filesystem::path& folder,
                                         std::string_view name);
  // Forgets every template.
  void Clear();

 private:
  struct Entry {
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
    std::shared_ptr<const RtfTemplate> page;
  };
  std::mutex mutex_;
  std::map<std::filesystem::path, Entry> entries_;
};

// The cache every print run of the program shares.
TemplateCache& PrintTemplateCache();

}  // namespace tessaly
