#include "services/show_error.h"

#include <charconv>
#include <cstdio>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "services/error_catalogue.h"

namespace tessaly {
namespace {

// The installed reporter is held through a shared pointer so that a call in progress keeps
// its reporter alive even when that reporter installs another one or raises an error itself.
struct ReporterSlot {
  std::mutex mutex;
  std::shared_ptr<const ErrorReporter> reporter;
};

ReporterSlot& Slot() {
  static ReporterSlot slot;
  return slot;
}

std::shared_ptr<const ErrorReporter> CurrentReporter() {
  ReporterSlot& slot = Slot();
  std::lock_guard lock(slot.mutex);
  return slot.reporter;
}

// One report is one line: line breaks in the message become blanks.
void WriteToStderr(const ErrorReport& report) {
  char number[16];
  const auto converted = std::to_chars(std::begin(number), std::end(number), report.code);
  std::string line = "error ";
  line.append(number, converted.ptr);
  line += ": ";
  std::string text = report.message;
  // A detail the message does not show (a file and line, say) follows it in brackets.
  if (!report.detailInMessage && !report.detail.empty()) text += " [" + report.detail + "]";
  for (const char c : text) line += (c == '\r' || c == '\n') ? ' ' : c;
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

// Used when the report itself cannot be built: the code is still reported.
ErrorReport UnknownErrorReport(int code, std::string_view detail) {
  ErrorReport report;
  report.code = code;
  report.beep = ErrorBeeps(code);
  try {
    report.message = "Unknown Error.";
    report.detail = std::string(detail);
    report.caption = ErrorCaption(code);
    report.helpTopic = ErrorHelpTopic(code);
  } catch (...) {
  }
  return report;
}

void Deliver(const ErrorReport& report) {
  const std::shared_ptr<const ErrorReporter> reporter = CurrentReporter();
  try {
    if (reporter) {
      (*reporter)(report);
      return;
    }
  } catch (...) {
    // Reporting an error never stops the operation that raised it: a reporter that fails
    // falls back to the stderr line.
  }
  try {
    WriteToStderr(report);
  } catch (...) {
  }
}

}  // namespace

void ShowError(int code) {
  ShowError(code, std::string_view{});
}

namespace {
thread_local ScopedReportOnce* tInnermostOnce = nullptr;
}  // namespace

ScopedReportOnce::ScopedReportOnce(int firstCode, int lastCode)
    : first_(firstCode), last_(lastCode), outer_(tInnermostOnce) {
  tInnermostOnce = this;
}

ScopedReportOnce::~ScopedReportOnce() {
  tInnermostOnce = outer_;
}

bool ScopedReportOnce::Admit(int code, std::string_view detail) {
  if (code < first_ || code > last_) return true;
  return seen_.emplace(code, std::string(detail)).second;
}

void ShowError(int code, std::string_view detail) {
  try {
    for (ScopedReportOnce* once = tInnermostOnce; once; once = once->Outer())
      if (!once->Admit(code, detail)) return;
  } catch (...) {
    // Without memory to remember it, the report is shown.
  }
  ErrorReport report;
  try {
    report = BuildErrorReport(code, detail);
  } catch (...) {
    report = UnknownErrorReport(code, detail);
  }
  Deliver(report);
}

ErrorReporter SetErrorReporter(ErrorReporter reporter) {
  std::shared_ptr<const ErrorReporter> next;
  if (reporter) next = std::make_shared<const ErrorReporter>(std::move(reporter));
  std::shared_ptr<const ErrorReporter> previous;
  {
    ReporterSlot& slot = Slot();
    std::lock_guard lock(slot.mutex);
    previous = std::exchange(slot.reporter, std::move(next));
  }
  return previous ? *previous : ErrorReporter{};
}

}  // namespace tessaly
