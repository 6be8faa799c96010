// The busy indication around long work (the GUI shows the wait cursor). The core only marks
// the span; whoever owns the screen installs the hook. Without a hook nothing is shown.
#pragma once

#include <functional>

namespace tessaly {

// Called with true when long work starts and false when it ends.
using BusyHook = std::function<void(bool busy)>;
BusyHook SetBusyHook(BusyHook hook);  // returns the previous hook

// Shows the busy indication while it lives; restores it also when an exception passes.
class ScopedBusy {
 public:
  ScopedBusy();
  ~ScopedBusy();
  ScopedBusy(const ScopedBusy&) = delete;
  ScopedBusy& operator=(const ScopedBusy&) = delete;
};

}  // namespace tessaly
