/*
 * Holds one process-wide hook; each ScopedBusy calls it with true when built and false when
 * destroyed, and does nothing while no hook is set.
 */
#include "services/busy_indicator.h"

namespace tessaly {

namespace {
BusyHook& Hook() {
  static BusyHook hook;
  return hook;
}
}  // namespace

BusyHook SetBusyHook(BusyHook hook) {
  BusyHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

ScopedBusy::ScopedBusy() {
  if (Hook()) Hook()(true);
}

ScopedBusy::~ScopedBusy() {
  if (Hook()) Hook()(false);
}

}  // namespace tessaly
