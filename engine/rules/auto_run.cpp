// The automatic run: the rest of the horizon played day by day, with a
// suggestion before every day and the windows brought up to date after it.
#include "auto_run.h"

#include "cell_values.h"
#include "chain_cells.h"
#include "day_step.h"
#include "suggestion.h"

namespace lorvane {

namespace {

// Tells the host that a run is going on for as long as it lives.
class RunInProgress {
 public:
  RunInProgress(Host& host, int64_t first_day, int64_t last_day) : host_(host) {
    host_.AutomaticRunStarts(first_day, last_day);
  }
  ~RunInProgress() { host_.AutomaticRunEnds(); }
  RunInProgress(const RunInProgress&) = delete;
  RunInProgress& operator=(const RunInProgress&) = delete;

 private:
  Host& host_;
};

// What the passes do once a day step finds the horizon reached: every
// remaining pass still runs (the automatic run, whose passes were counted
// when it started), or the passes end after that one (passes kept in a file,
// whose count may be anything).
enum class AtTheHorizon { kPlayOn, kStop };

// One pass for each day from `first_day` to `last_day`, counted apart from
// the day counter: days advanced by other means while the pump runs change
// neither the number of passes nor their order. 64-bit days let the last day
// be the largest quantity without overflow.
void PlayPasses(RunContext& run, int64_t first_day, int64_t last_day, AtTheHorizon at_horizon) {
  if (first_day > last_day) return;
  const RunInProgress progress(run.host, first_day, last_day);
  for (int64_t day = first_day; day <= last_day; ++day) {
    run.events.AutomaticPassBegins();
    SuggestOrders(run.cells);
    const bool played = StepDay(run);
    run.events.AutomaticPassEnded();
    run.host.PumpMessages();
    if (!played && at_horizon == AtTheHorizon::kStop) return;
    if (!run.host.ContinueAutomaticRun(day)) return;
  }
}

}  // namespace

void PlayAutomaticRun(RunContext& run) {
  const int64_t first_day = int64_t{ReadQuantity(run.cells, kRun.day)} + 1;
  const int64_t last_day = ReadQuantity(run.cells, kParameters.horizon);
  PlayPasses(run, first_day, last_day, AtTheHorizon::kPlayOn);
}

void PlayAutomaticPasses(RunContext& run, int64_t passes) {
  // Shown as the days the passes would reach from here. Once the horizon is
  // reached a pass only suggests what it suggested before and shows the end
  // of the run: the first such pass stands for all the others.
  const int64_t first_day = int64_t{ReadQuantity(run.cells, kRun.day)} + 1;
  PlayPasses(run, first_day, first_day + passes - 1, AtTheHorizon::kStop);
}

}  // namespace lorvane
