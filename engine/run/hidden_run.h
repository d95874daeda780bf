// A run played out of sight, with the host it needs: no window opens, no box
// shows, the message pump does nothing. For the runs the engine plays beside
// the user's: a saved file graded, a plan replayed, a class's demand drawn.
// Everything here runs on one thread, but for the cancel flag, which any
// thread may set.
#ifndef LORVANE_ENGINE_HIDDEN_RUN_H_
#define LORVANE_ENGINE_HIDDEN_RUN_H_

#include <atomic>
#include <cstdint>
#include <limits>

#include "simulation.h"
#include "unseen_host.h"

namespace lorvane {

// What ends an automatic run of a hidden run after the day it is playing.
struct HiddenRunLimits {
  // Set from any thread; must outlive the run.
  const std::atomic<bool>* cancel = nullptr;
  // Once the run has played more days than this, in all (see
  // Simulation::days_stepped), no automatic run goes on.
  int64_t day_limit = std::numeric_limits<int64_t>::max();
};

class HiddenRun {
 public:
  explicit HiddenRun(HiddenRunLimits limits = {});
  HiddenRun(const HiddenRun&) = delete;
  HiddenRun& operator=(const HiddenRun&) = delete;

  // Brings the run where the program is once it has started: the generator
  // seeded from the clock, the scenario window in its creation state.
  void StartAsTheProgramDoes();

  Simulation& run() { return run_; }
  const Simulation& run() const { return run_; }

  // Whether the run has played more days than its limit.
  bool OverDayLimit() const { return run_.days_stepped() > limits_.day_limit; }
  int64_t day_limit() const { return limits_.day_limit; }

 private:
  // Stops an automatic run once it is cancelled or the run is over its
  // limit of days.
  class LimitedHost : public UnseenHost {
   public:
    explicit LimitedHost(const HiddenRun& owner)
        : UnseenHost(owner.limits_.cancel), owner_(owner) {}
    bool ContinueAutomaticRun(int64_t day) override {
      return UnseenHost::ContinueAutomaticRun(day) && !owner_.OverDayLimit();
    }

   private:
    const HiddenRun& owner_;
  };

  HiddenRunLimits limits_;
  LimitedHost host_;
  Simulation run_;
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_HIDDEN_RUN_H_
