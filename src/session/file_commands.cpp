/*
 * Carries out the file commands on a CaseSession. Every path that replaces the case builds a fresh
 * store, fills it, and moves it into the session only on success, then runs Settle so the case is
 * calculated and no page is current. PushRecentFile keeps the recent list newest first, without
 * duplicates that differ only in case. Save As swaps the target name in and restores the old name
 * when the write fails.
 */
#include "session/file_commands.h"

#include <algorithm>
#include <memory>

#include "calc/calc_driver.h"
#include "calc/conversions.h"
#include "case/client_file.h"
#include "services/show_error.h"
#include "services/strings.h"

namespace tessaly {

namespace {

// After a case is replaced: Form 423 always has its two debtor pages, the page on screen is
// none yet, and the whole case is calculated.
void Settle(CaseSession& session) {
  // The page count is set before Calculate, so the run works on the adjusted count.
  session.store->SetPgCt(90, 1);
  Calculate(*session.store);
  session.CurType = -1;
  session.CurPage = -1;
}

// Makes a store read from `file` the session's case, unmodified and first in the recent list.
void AdoptReadCase(CaseSession& session, std::unique_ptr<TAnswer> store,
                   const std::filesystem::path& file, std::vector<std::string>& recent) {
  session.store = std::move(store);
  session.FileName = file.string();
  Settle(session);
  // Cleared after Settle, so the case starts unmodified whatever Settle changed.
  session.Modified = false;
  PushRecentFile(recent, file.string());
}

}  // namespace

std::string FileNamePart(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

bool IsUntitled(const std::string& clientFileName) {
  return clientFileName.empty() || EqualsIgnoringCase(FileNamePart(clientFileName), kUntitledName);
}

void PushRecentFile(std::vector<std::string>& recent, const std::string& path) {
  if (IsUntitled(path)) return;
  const auto same = std::find_if(recent.begin(), recent.end(),
                                 [&](const std::string& r) { return EqualsIgnoringCase(r, path); });
  // Removing the old entry first moves a listed path to the top instead of doubling it: with [A,
  // B, C], pushing "b" gives [b, A, C].
  if (same != recent.end()) recent.erase(same);
  recent.insert(recent.begin(), path);
  // A tenth path drops the oldest, so nine are kept.
  if (recent.size() > kRecentFilesKept) recent.resize(kRecentFilesKept);
}

std::unique_ptr<TAnswer> StoreFromTemplate(const std::filesystem::path& templateFile) {
  auto store = std::make_unique<TAnswer>();
  std::error_code ec;
  // A missing template is no error and leaves the store blank; when exists itself fails, the
  // template is treated as missing too.
  if (!std::filesystem::exists(templateFile, ec)) return store;
  if (!ReadClientFile(*store, templateFile)) {
    ShowError(ErrorCode::kTemplateUnreadable, templateFile.string());
    return nullptr;
  }
  return store;
}

bool NewCase(CaseSession& session, const std::filesystem::path& templateFile) {
  auto store = StoreFromTemplate(templateFile);
  if (!store) return false;
  session.store = std::move(store);
  session.FileName = kUntitledName;
  Settle(session);
  session.Modified = false;
  return true;
}

bool OpenCase(CaseSession& session, const std::filesystem::path& file,
              const std::filesystem::path& templateFile, std::vector<std::string>& recent) {
  auto store = StoreFromTemplate(templateFile);
  if (!store) return false;
  if (!ReadClientFile(*store, file)) {
    // The half-read store is dropped. NewCase's result is ignored, since OpenCase returns false
    // either way.
    NewCase(session, templateFile);
    return false;
  }
  AdoptReadCase(session, std::move(store), file, recent);
  return true;
}

bool ReopenCase(CaseSession& session, const std::filesystem::path& file,
                std::vector<std::string>& recent) {
  auto store = std::make_unique<TAnswer>();
  if (!ReadClientFile(*store, file)) {
    ShowError(ErrorCode::kReopenRefused, file.string());
    return false;
  }
  AdoptReadCase(session, std::move(store), file, recent);
  return true;
}

bool SaveCase(CaseSession& session) {
  if (!WriteClientFile(*session.store, session.FileName)) return false;
  session.Modified = false;
  return true;
}

std::string ProposedSaveAsName(const CaseSession& session) {
  if (!IsUntitled(session.FileName)) return session.FileName;
  // The answer at 0, 0, 10 gives the proposed name when it is set: "Smith" gives "Smith.tsy"; an
  // empty answer keeps Untitled.tsy.
  const std::string& lastName = session.store->Get(0, 0, 10);
  return lastName.empty() ? kUntitledName : lastName + ".tsy";
}

std::string SaveAsTarget(const std::string& chosen) {
  // The extension test ignores case, so "case.TSY" passes unchanged; "case.txt" is reported and
  // becomes "case.tsy", and a name without an extension is reported too.
  if (EqualsIgnoringCase(std::filesystem::path(chosen).extension().string(), ".tsy")) return chosen;
  ShowError(ErrorCode::kExtensionChanged);
  return StripExtension(chosen) + ".tsy";
}

bool SaveCaseAs(CaseSession& session, const std::string& target, std::vector<std::string>& recent) {
  // The old name is kept so that a failed write leaves the session under its previous name, with
  // Modified still set by SaveCase.
  const std::string previous = session.FileName;
  session.FileName = target;
  if (!SaveCase(session)) {
    session.FileName = previous;
    return false;
  }
  // Only a successful save lists the target.
  PushRecentFile(recent, target);
  return true;
}

}  // namespace tessaly
