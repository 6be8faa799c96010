// Where the "?" button of the error dialog and the Help menu send the user. The installation
// names the maker's help site in "help_site.txt" (one line, the address before
// "/help/tessaly/"); when that file is missing or empty, the help pages shipped in the
// installation's "Help" folder are opened instead, so help works without a connection.
#pragma once

#include <filesystem>
#include <string>

namespace tessaly {

// The address of a help topic ("default", "troubleshooting/overflow_errors", ...): the site's
// page when a site is set, else a file:// address of the local page (the local "default"
// page when the topic has none of its own).
std::string HelpTopicAddress(const std::filesystem::path& dataFolder, const std::string& topic);

}  // namespace tessaly
