// Field parameter files (DAT/PAGE<N>.DAT): per field of a page type, the printing width in
// inches that fitted-text fields are shrunk to.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace tessaly {

// Fields 0 to 400 have a parameter.
inline constexpr int kFieldParamCount = 401;

// Entry i is the parameter of field i. Fields without an entry have parameter 0.
using FieldParams = std::vector<double>;

// The parameter of a field: 0 for a field with no line in the file and above 400.
inline double FieldParam(const FieldParams& params, int field) {
  if (field < 0 || static_cast<size_t>(field) >= params.size()) return 0.0;
  return params[static_cast<size_t>(field)];
}

// Reads the text of a parameter file: one line per field, the first for field 0, each
// holding seven numbers separated by blanks (integer, integer K, integer, real, real A,
// real B, integer) and anything after them. The parameter is A x B when K is 4, else B.
// Blank lines at the end are ignored, and so are lines beyond field 400. Returns nothing
// when a line cannot be read as seven numbers.
std::optional<FieldParams> ParseFieldParams(std::string_view text);

// "PAGE<N>.DAT" in the folder (the name matched without regard to letter case). A file
// that cannot be opened reports 1603, a line that cannot be read 2101; both return nothing.
std::optional<FieldParams> ReadFieldParams(const std::filesystem::path& folder, int pageType);

// The file `name` in the folder, the name matched without regard to letter case (an exact
// match first); nothing when there is no such file.
std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& folder,
                                                    std::string_view name);
// Its bytes; nothing when there is no such file or it cannot be read.
std::optional<std::string> ReadFileNoCase(const std::filesystem::path& folder,
                                          std::string_view name);

}  // namespace tessaly
