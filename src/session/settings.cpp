/*
 * Reads, writes and supplies defaults for the settings file, and prepares the data folders. The
 * file is a list of lines in a fixed order: the nine folders in the order Settings::Folders gives,
 * then WordExe, then the recent-file count and that many paths. ReadINI and WriteINI both walk
 * Folders, so that order is the file format. PrepareDataFolders creates the user folders and their
 * starting files, and collects each problem as text instead of stopping.
 */
#include "session/settings.h"

#include <algorithm>

#include "calc/conversions.h"
#include "case/answer_store.h"
#include "case/atomic_file.h"
#include "case/client_file.h"
#include "case/text_encoding.h"
#include "services/show_error.h"
#include "services/strings.h"

namespace tessaly {

namespace {

// The first nine lines of the file are the folders, one for each pointer of Folders.
constexpr int kFolderLines = 9;

std::string Folder(const std::filesystem::path& p, bool withDelimiter) {
  std::string s = p.string();
  return withDelimiter ? AddPathDelimiter(s) : s;
}

}  // namespace

// This order fixes the line each folder takes in the file; changing it would make files already
// written read into the wrong folders.
std::array<std::string*, 9> Settings::Folders() {
  return {&ClientDir, &MatrixDir,    &ECFDir, &ExemptionDir, &MasterDir,
          &PDFDir,    &MeansTestDir, &PSFDir, &TemplateDir};
}

std::array<const std::string*, 9> Settings::Folders() const {
  return {&ClientDir, &MatrixDir,    &ECFDir, &ExemptionDir, &MasterDir,
          &PDFDir,    &MeansTestDir, &PSFDir, &TemplateDir};
}

// Index i gives the menu label and the dialog title for the folder at index i of Folders.
const std::array<FolderSettingInfo, 9>& FolderSettingInfos() {
  static const std::array<FolderSettingInfo, 9> infos = {{
      {"Client TSQ Files...", "Select client file folder (tsy)"},
      {"Creditors Matrix ...", "Select creditors matrix folder (txt)"},
      {"ECF Files ...", "Select case upload folder (txt)"},
      {"Exemption Files ...", "Select state exemption files folder (txt)"},
      {"Master Creditor DB ...", "Select master creditor database folder (txt)"},
      {"&PDF Files...", "Select folder for saving word processing files (RTF)"},
      {"Means Test Files ...", "Select means test data files folder (txt)"},
      {"PSF Screen Files ...", "Select PSF screen files folder (txt)"},
      {"Template Directory ...", "Select print files folder (txt)"},
  }};
  return infos;
}

// MatrixDir, MasterDir and the three folders under the data folder end in a path delimiter; the
// others do not.
Settings DefaultSettings(const AppFolders& f) {
  Settings s;
  s.ClientDir = Folder(f.home / "TSY", false);
  s.MatrixDir = Folder(f.home / "Matrix", true);
  s.ECFDir = Folder(f.home / "ECF", false);
  s.ExemptionDir = Folder(f.home / "Exemptions", false);
  s.MasterDir = Folder(f.home / "Master", true);
  s.PDFDir = Folder(f.home / "PDF", false);
  s.MeansTestDir = Folder(f.data / "MeansTest", true);
  s.PSFDir = Folder(f.data / "PSF", true);
  s.TemplateDir = Folder(f.data / "RTF", true);
  return s;
}

// A file named Tessaly.ini in any letter case is used, so it is found on case-sensitive file
// systems too; when there is none, or the folder cannot be listed, home/Tessaly.ini is the path to
// create.
std::filesystem::path SettingsFilePath(const AppFolders& folders) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folders.home, ec)) {
    if (EqualsIgnoringCase(entry.path().filename().string(), "Tessaly.ini")) return entry.path();
  }
  return folders.home / "Tessaly.ini";
}

bool ReadINI(Settings& settings, const std::filesystem::path& file) {
  // Every failure reports 1301 with the file and the reason, removes the file, and returns false.
  auto fail = [&](const std::string& why) {
    ShowError(ErrorCode::kSettingsUnreadable, file.string() + " (" + why + ")");
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return false;
  };
  std::string bytes, error;
  if (!ReadWholeFile(file, bytes, error)) return fail(error);
  const std::string text = DecodeFromFile(bytes);
  const std::vector<std::string_view> lines = SplitLines(text);
  // Lines past the end read as empty, so a short file keeps the caller's folders but sets WordExe
  // to empty.
  auto line = [&](size_t i) -> std::string {
    return i < lines.size() ? std::string(lines[i]) : std::string();
  };

  auto folders = settings.Folders();
  for (int i = 0; i < kFolderLines; ++i) {
    std::string value = line(i);
    if (value.empty()) continue;
    // Only MatrixDir gets its trailing delimiter back when read.
    if (folders[i] == &settings.MatrixDir) value = AddPathDelimiter(value);
    *folders[i] = value;
  }
  settings.WordExe = line(9);
  // Paths are appended to whatever RecentFiles already holds; ten lines or fewer leave it
  // unchanged.
  if (lines.size() <= 10) return true;  // a file without a recent-file list
  int32_t count = 0;
  // A count that is not an integer fails the read and removes the file, although the folders and
  // WordExe are already set. A count of zero or less reads no paths.
  if (!ParseFileInteger(lines[10], count)) return fail("line 11 is not the number of recent files");
  // A count that promises more lines than follow keeps the paths that are there.
  for (int32_t i = 0; i < count && 11 + static_cast<size_t>(i) < lines.size(); ++i)
    settings.RecentFiles.emplace_back(lines[11 + i]);
  return true;
}

bool WriteINI(const Settings& settings, const std::filesystem::path& file) {
  std::error_code ec;
  // The error from create_directories is not checked here; a failure shows up when the write below
  // fails.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::string text;
  // Lines end in CR LF, in the order ReadINI expects: two recent files give 9 + 1 + 1 + 2 = 13
  // lines.
  for (const std::string* folder : settings.Folders()) text += *folder + "\r\n";
  text += settings.WordExe + "\r\n";
  text += std::to_string(settings.RecentFiles.size()) + "\r\n";
  for (const auto& f : settings.RecentFiles) text += f + "\r\n";
  std::string error;
  if (!WriteFileAtomically(file, EncodeForFile(text), error)) {
    ShowError(ErrorCode::kSettingsNotWritten, file.string() + " (" + error + ")");
    return false;
  }
  return true;
}

std::vector<std::string> PrepareDataFolders(const Settings& s, const AppFolders& folders) {
  std::vector<std::string> problems;
  std::error_code ec;
  // Only these six folders are created; MeansTestDir, PSFDir and TemplateDir are not. Each call
  // resets ec on success, so the check reports only that folder's error.
  for (const std::string& dir :
       {s.ClientDir, s.MatrixDir, s.ECFDir, s.ExemptionDir, s.MasterDir, s.PDFDir}) {
    std::filesystem::create_directories(dir, ec);
    if (ec) problems.push_back(dir + ": " + ec.message());
  }
  const std::filesystem::path templateCase = std::filesystem::path(s.ClientDir) / "default.tsy";
  if (!std::filesystem::exists(templateCase, ec)) {
    // While default.tsy is written, any report from the writer becomes a problem line instead of
    // being shown; the previous reporter comes back when collect goes out of scope.
    const ScopedErrorReporter collect([&](const ErrorReport& r) { problems.push_back(r.message); });
    TAnswer untouched;
    WriteClientFile(untouched, templateCase);
  }
  const std::filesystem::path master = std::filesystem::path(s.MasterDir) / "MastCred.txt";
  if (!std::filesystem::exists(master, ec)) {
    std::string error;
    // An empty MastCred.txt is written only when none exists, so an existing one is never
    // overwritten.
    if (!WriteFileAtomically(master, "", error)) problems.push_back(master.string() + ": " + error);
  }
  const std::filesystem::path samples = folders.data / "Exemptions";
  // Sample .txt files are copied only where ExemptionDir has no file of that name, so the user's
  // own files are kept; a samples folder that cannot be listed gives no entries.
  for (const auto& entry : std::filesystem::directory_iterator(samples, ec)) {
    if (entry.path().extension() != ".txt") continue;
    const auto target = std::filesystem::path(s.ExemptionDir) / entry.path().filename();
    if (std::filesystem::exists(target, ec)) continue;
    std::filesystem::copy_file(entry.path(), target, ec);
    // A failed copy is recorded and the loop goes on with the next file.
    if (ec) problems.push_back(target.string() + ": " + ec.message());
  }
  return problems;
}

}  // namespace tessaly
