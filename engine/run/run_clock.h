// A run's clock: the readings a run file queued for its automatic days, else
// the reading a script fixed, else the steady clock of the standard library.
// Whoever follows the run is told of every reading.
#ifndef LORVANE_ENGINE_RUN_CLOCK_H_
#define LORVANE_ENGINE_RUN_CLOCK_H_

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>

#include "clock.h"

namespace lorvane {

class RunClock : public Clock {
 public:
  uint64_t Read() override;

  // From now on every reading gives `reading`; nothing: the steady clock again.
  void Fix(std::optional<uint64_t> reading) { fixed_ = reading; }
  // The next readings give these, in order, before anything else.
  void Queue(std::span<const uint32_t> readings);
  // Forgets what was fixed and queued.
  void Reset();

  void SetObserver(std::function<void(uint64_t reading)> observer) {
    observer_ = std::move(observer);
  }

 private:
  std::optional<uint64_t> fixed_;
  std::deque<uint32_t> queued_;
  std::function<void(uint64_t)> observer_;
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_RUN_CLOCK_H_
