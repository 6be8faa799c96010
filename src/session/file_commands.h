// The work of the file commands (New, Open, reopen, Save, Save As) without their dialogs:
// replacing the case, prefilling it from the template "default.tsy", the untitled name and
// the recent-file list. The main window asks its questions and shows its dialogs, then calls
// these.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "case/case_session.h"

namespace tessaly {

inline constexpr const char* kUntitledName = "Untitled.tsy";
inline constexpr size_t kRecentFilesKept = 9;
inline constexpr size_t kRecentFilesShown = 5;

// The case is untitled while its file name's last part is "Untitled.tsy" (any case) or empty.
bool IsUntitled(const std::string& clientFileName);
// The last part of a path ("Smith.tsy").
std::string FileNamePart(const std::string& path);

// Puts a path at the top of the recent files: no duplicates (compared without regard to
// case), at most nine kept; the untitled name is never listed.
void PushRecentFile(std::vector<std::string>& recent, const std::string& path);

// A fresh store prefilled from the template; reports 1134 and returns null when the
// template exists but cannot be read. A missing template gives an untouched store.
std::unique_ptr<TAnswer> StoreFromTemplate(const std::filesystem::path& templateFile);

// New: the case becomes an untitled case prefilled from the template, calculated, with no
// unsaved changes. False (after reporting 1134) when the template cannot be read; the case
// is then left as it was.
bool NewCase(CaseSession& session, const std::filesystem::path& templateFile);

// Open: the template, then the file over it. On success the session takes the new case
// (named by the file, calculated, unmodified) and the path goes to the top of `recent`.
// A refused file (reported by the reader) makes the case a new untitled case, so a later
// Save can never overwrite the refused file with partial data.
bool OpenCase(CaseSession& session, const std::filesystem::path& file,
              const std::filesystem::path& templateFile, std::vector<std::string>& recent);

// Reopen from the recent list: the file alone (no template). A refused file reports 1154 and
// leaves the current case untouched.
bool ReopenCase(CaseSession& session, const std::filesystem::path& file,
                std::vector<std::string>& recent);

// Save under the session's file name. On failure (reported by the writer) Modified stays set.
bool SaveCase(CaseSession& session);

// Save As: the proposed name for the dialog, and the name actually used (an extension other
// than ".tsy" is reported with 1101 and replaced).
std::string ProposedSaveAsName(const CaseSession& session);
std::string SaveAsTarget(const std::string& chosen);
// Saves under `target`, makes it the case's name and puts it at the top of `recent`.
bool SaveCaseAs(CaseSession& session, const std::string& target, std::vector<std::string>& recent);

}  // namespace tessaly
