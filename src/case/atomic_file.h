// Replacing a user's file safely: the new bytes go to a temporary file in the same folder,
// which is flushed to disk and renamed over the target only when complete. A crash or a
// full disk never leaves a half-written file, and on failure the old file stays.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessaly {

// Returns true on success; on failure returns false and puts the reason into `error`.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string& error);

// Reads a whole file; returns false and the reason in `error` when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes, std::string& error);

}  // namespace tessaly
