// Parsed screen files, kept while the file on disk is unchanged: a page is shown many times
// in a session and its screen file is read again only when its modification time or size
// changes, or that of a block file it places. Used on the user-interface thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "screens/screen_model.h"

namespace tessaly {

// The parsed screen of a file, or null with `error` naming the file and the line.
std::shared_ptr<const Screen> CachedScreen(const std::filesystem::path& file, std::string& error);

// Forgets every parsed screen.
void ClearScreenCache();

}  // namespace tessaly
