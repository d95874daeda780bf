/*
 * Gives the steady clock's raw tick count as an unsigned number.
 */
#include "host.h"

#include <chrono>

namespace lorvane {

uint64_t Host::ReadOwnClock() {
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace lorvane
