// The folders the means-test look-ups and the code-list pickers read from. Both default to the
// installation's data folder (ResolveAppFolders): its MeansTest and Codes folders. The user may
// choose another means-test folder; the codes folder is changed only by tests.
#pragma once

#include <filesystem>

namespace tessaly {

void SetMeansTestFolder(std::filesystem::path folder);
std::filesystem::path MeansTestFolder();

void SetCodesFolder(std::filesystem::path folder);
std::filesystem::path CodesFolder();

}  // namespace tessaly
