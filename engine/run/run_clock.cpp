/*
 * Takes a reading from the queue, else the fixed value, else the steady clock. Queued readings are
 * used up: with 5 and 7 queued and 9 fixed, reads give 5, 7, 9, 9.
 */
#include "run_clock.h"

#include <chrono>

namespace lorvane {

uint64_t RunClock::Read() {
  uint64_t reading = 0;
  if (!queued_.empty()) {
    reading = queued_.front();
    queued_.pop_front();
  } else if (fixed_) {
    reading = *fixed_;
  } else {
    reading = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
  if (observer_) observer_(reading);
  return reading;
}

void RunClock::Queue(std::span<const uint32_t> readings) {
  queued_.insert(queued_.end(), readings.begin(), readings.end());
}

void RunClock::Reset() {
  fixed_.reset();
  queued_.clear();
}

}  // namespace lorvane
