// Where the program keeps the user's data and where its installation files are.
//   home: $TESSALY_HOME if set, else ~/Orvane/Tessaly  (TSY, PDF, ECF, Exemptions, Matrix,
//         Master, and the settings file Tessaly.ini)
//   data: $TESSALY_DATA if set, else the build tree's share/tessaly when it exists, else
//         <prefix>/share/tessaly  (PSF, RTF, DAT, MeansTest, Codes, ...)
// An explicit folder (a command-line option) wins over both.
#pragma once

#include <filesystem>
#include <optional>

namespace tessaly {

struct AppFolders {
  std::filesystem::path home;
  std::filesystem::path data;
};

AppFolders ResolveAppFolders(const std::optional<std::filesystem::path>& home = std::nullopt,
                             const std::optional<std::filesystem::path>& data = std::nullopt);

}  // namespace tessaly
