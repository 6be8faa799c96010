// The program's settings: the data folders, the word-processor path and the recent files,
// kept in the settings file "Tessaly.ini" in the home folder (a plain line file, no sections):
//
//   1 ClientDir  2 MatrixDir  3 ECFDir  4 ExemptionDir  5 MasterDir  6 PDFDir
//   7 MeansTestDir  8 PSFDir  9 TemplateDir  10 WordExe
//   11 n, the number of recent files; 12..11+n the recent files, newest first
//
// An empty line among 1..9 keeps that folder's default. Lines end in CR LF.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "services/app_folders.h"

namespace tessaly {

struct Settings {
  std::string ClientDir;     // client files and default.tsy
  std::string MatrixDir;     // creditor matrix files (always ends in the delimiter)
  std::string ECFDir;        // case-upload files
  std::string ExemptionDir;  // exemption files
  std::string MasterDir;     // the master creditor database
  std::string PDFDir;        // printed documents (RTF, PDF)
  std::string MeansTestDir;  // means-test data files
  std::string PSFDir;        // screen files
  std::string TemplateDir;   // print templates
  std::string WordExe;       // the word processor, as the settings file names it
  std::vector<std::string> RecentFiles;
  double ZoomFactor = 1.0;  // not saved

  // The nine folders in file order, for the folder pickers (index = the item's Tag).
  std::array<std::string*, 9> Folders();
  std::array<const std::string*, 9> Folders() const;
};

// The defaults on this machine: data folders below the home folder, installation folders
// below the data folder.
Settings DefaultSettings(const AppFolders& folders);

// The settings file: "Tessaly.ini" in the home folder, found whatever the case of its name.
std::filesystem::path SettingsFilePath(const AppFolders& folders);

// Reads the settings file over `settings`. On failure reports 1301, deletes the file so the
// next start uses the defaults, keeps what was read before the failure and returns false.
bool ReadINI(Settings& settings, const std::filesystem::path& file);
// Writes the settings file (creating its folder when needed). On failure reports 1302.
bool WriteINI(const Settings& settings, const std::filesystem::path& file);

// The labels and picker titles of the nine folder settings, in file order.
struct FolderSettingInfo {
  const char* menuText;
  const char* pickerTitle;
};
const std::array<FolderSettingInfo, 9>& FolderSettingInfos();

// First start on a machine: creates the data folders and seeds what the program expects to
// find there when it is missing (an untouched default.tsy, an empty MastCred.txt, the sample
// exemption files of the installation). Returns the problems met, one line each.
std::vector<std::string> PrepareDataFolders(const Settings& settings, const AppFolders& folders);

}  // namespace tessaly
