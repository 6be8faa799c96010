#include "services/help_pages.h"

#include <fstream>

namespace tessaly {

namespace {

std::string HelpSite(const std::filesystem::path& dataFolder) {
  std::ifstream in(dataFolder / "help_site.txt");
  std::string line;
  while (std::getline(in, line)) {
    // Trailing CR, blanks and slashes are cut, so the join below adds exactly one slash.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '/'))
      line.pop_back();
    // Lines left empty after trimming, or starting with '#', are skipped; a missing file yields no
    // site.
    if (!line.empty() && line[0] != '#') return line;
  }
  return {};
}

}  // namespace

std::string HelpTopicAddress(const std::filesystem::path& dataFolder, const std::string& topic) {
  const std::string site = HelpSite(dataFolder);
  if (!site.empty()) return site + "/help/tessaly/" + topic + ".htm";
  std::filesystem::path page = dataFolder / "Help" / (topic + ".htm");
  std::error_code ec;
  if (!std::filesystem::exists(page, ec)) page = dataFolder / "Help" / "default.htm";
  return "file://" + std::filesystem::absolute(page, ec).string();
}

}  // namespace tessaly
