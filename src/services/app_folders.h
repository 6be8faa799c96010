// Where the program keeps the user's data and where its installation files are.
//   home: $TESSALY_HOME if set, else ~/Orvane/Tessaly  (TSY, PDF, ECF, Exemptions, Matrix,
//         Master, and the settings file Tessaly.ini)
//   data: $TESSALY_DATA if set, else ../share/tessaly beside the running program when it
//         exists (an installed <prefix>/bin/tessaly finds <prefix>/share/tessaly wherever the
//         prefix was moved), else the build tree's share/tessaly when it exists, else the
//         prefix the build was configured with  (PSF, RTF, DAT, MeansTest, Codes, ...)
// An explicit folder (a command-line option) wins over all of them.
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

// The data folder of a program file installed as <prefix>/bin/NAME: <prefix>/share/tessaly.
// Empty for an empty path.
std::filesystem::path DataFolderBeside(const std::filesystem::path& executable);

// The running program's own file, links resolved; empty when the system does not say.
std::filesystem::path RunningExecutable();

}  // namespace tessaly
