// What a run tells whoever follows it (its history, its recording), without
// knowing who they are or what they keep.
#ifndef LORVANE_ENGINE_RUN_EVENTS_H_
#define LORVANE_ENGINE_RUN_EVENTS_H_

#include "cell_store.h"
#include "day_outcome.h"
#include "error.h"

namespace lorvane {

class RunEvents {
 public:
  virtual ~RunEvents() = default;
  // A scenario was confirmed: the cells hold the run's day 0.
  virtual void ScenarioConfirmed(const CellStore& cells) = 0;
  // A confirmation failed with an error of `kind`: the cells hold what it
  // wrote before the error, which is no day 0 of any run.
  virtual void ScenarioRefused(ErrorKind kind) = 0;
  // A new run was asked for and is not yet confirmed.
  virtual void RunCleared() = 0;
  // A day step ended: the cells hold the day as it ended.
  virtual void DayEnded(const CellStore& cells, const DayOutcome& outcome) = 0;
  // A pass of an automatic run (a suggestion, then a day step) begins; and
  // has ended its day step, before the message pump runs.
  virtual void AutomaticPassBegins() = 0;
  virtual void AutomaticPassEnded() = 0;
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_RUN_EVENTS_H_
