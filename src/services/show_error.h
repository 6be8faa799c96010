// ShowError: every failure the program reports goes through here by catalogue code.
// The core never shows a window: ShowError builds the report from the error catalogue
// and hands it to the installed reporter (the GUI's modal dialog, the CLI's stderr line,
// a recorder in tests).
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "services/error_codes.h"

namespace tessaly {

// Everything a reporter needs to present one error.
struct ErrorReport {
  int code = 0;           // the catalogue code the error was raised with
  std::string detail;     // the caller's detail text ("" when none was given)
  std::string message;    // the catalogue message, detail merged in
  std::string caption;    // "Error Dialog", or "Help On This Item" for 3000..3799
  bool beep = true;       // false for the help-item codes
  std::string helpTopic;  // topic of the "?" button, e.g. "default"
  // Whether the message shows the detail. When it does not, a reporter that has room shows
  // the detail apart (the file and line of a damaged screen file, for example).
  bool detailInMessage = false;
};

using ErrorReporter = std::function<void(const ErrorReport&)>;

// Builds the report for a code and shows it through the current reporter. The program raises
// the codes of its list (services/error_codes.h); the overloads by number serve the tests of
// the catalogue and the dialog.
void ShowError(int code);
void ShowError(int code, std::string_view detail);
inline void ShowError(ErrorCode code) {
  ShowError(CodeNumber(code));
}
inline void ShowError(ErrorCode code, std::string_view detail) {
  ShowError(CodeNumber(code), detail);
}

// Installs a reporter and returns the previous one. An empty reporter restores the
// default, which writes "error CODE: MESSAGE" lines to stderr.
ErrorReporter SetErrorReporter(ErrorReporter reporter);

// Installs a reporter for the lifetime of the object and restores the previous one after.
class ScopedErrorReporter {
 public:
  explicit ScopedErrorReporter(ErrorReporter reporter)
      : previous_(SetErrorReporter(std::move(reporter))) {}
  ~ScopedErrorReporter() { SetErrorReporter(std::move(previous_)); }
  ScopedErrorReporter(const ScopedErrorReporter&) = delete;
  ScopedErrorReporter& operator=(const ScopedErrorReporter&) = delete;

 private:
  ErrorReporter previous_;
};

// While it lives, a report of a code in first..last whose code and detail have been reported
// already (since the object was made) is dropped, on this thread: one operation that reads
// the same faulty text several times tells the user once. Objects nest; each filters its own.
class ScopedReportOnce {
 public:
  ScopedReportOnce(int firstCode, int lastCode);
  ~ScopedReportOnce();
  ScopedReportOnce(const ScopedReportOnce&) = delete;
  ScopedReportOnce& operator=(const ScopedReportOnce&) = delete;

  // Whether a report may pass; records it when it does.
  bool Admit(int code, std::string_view detail);
  ScopedReportOnce* Outer() const { return outer_; }

 private:
  int first_;
  int last_;
  std::set<std::pair<int, std::string>, std::less<>> seen_;
  ScopedReportOnce* outer_;
};

}  // namespace tessaly
