// Records every ShowError raised while it lives, for tests to assert on codes and texts.
#pragma once

#include <vector>

#include "services/show_error.h"

namespace tessaly::testing {

class ErrorRecorder {
 public:
  ErrorRecorder() : scope_([this](const ErrorReport& r) { reports.push_back(r); }) {}

  std::vector<int> codes() const {
    std::vector<int> out;
    for (const auto& r : reports) out.push_back(r.code);
    return out;
  }
  bool empty() const { return reports.empty(); }

  std::vector<ErrorReport> reports;

 private:
  ScopedErrorReporter scope_;
};

}  // namespace tessaly::testing
