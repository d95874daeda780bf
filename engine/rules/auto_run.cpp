// The automatic run: the rest of the horizon played day by day, with a
// suggestion before every day and the windows brought up to date after it.
#include "auto_run.h"

#include <cstdint>

#include "actions.h"
#include "cell_values.h"
#include "chain_cells.h"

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

}  // namespace

void PlayAutomaticRun(CellStore& cells, Host& host) {
  // The bounds are fixed now: days advanced by other means while the pump
  // runs change neither the number of passes nor their order. A 64-bit
  // counter lets the last day be the largest quantity without overflow.
  const int64_t first_day = int64_t{ReadQuantity(cells, kRun.day)} + 1;
  const int64_t last_day = ReadQuantity(cells, kParameters.horizon);
  if (first_day > last_day) return;
  const RunInProgress run(host, first_day, last_day);
  for (int64_t day = first_day; day <= last_day; ++day) {
    // Through the table of actions: a recorded run keeps each day as the two
    // clicks it is, in order with whatever the user does in between.
    PerformClick(cells, host, kSuggestionButton);
    PerformClick(cells, host, kNextDayButton);
    host.PumpMessages();
    if (!host.ContinueAutomaticRun(day)) return;
  }
}

}  // namespace lorvane
