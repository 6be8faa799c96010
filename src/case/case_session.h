// The case being worked on: the one answer store, whether it has unsaved changes, its file,
// and the page on screen. The main window owns one; the page binding and the commands work
// on it.
#pragma once

#include <memory>
#include <string>

#include "case/answer_store.h"

namespace tessaly {

struct CaseSession {
  std::unique_ptr<TAnswer> store = std::make_unique<TAnswer>();
  bool Modified = false;  // the case has changes that are not saved
  std::string FileName;   // the client file, empty for a case never saved
  int CurType = 0;        // the page type on screen
  int CurPage = 0;        // its continuation index
};

}  // namespace tessaly
