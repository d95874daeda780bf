// The start of a new run from any state, also in the middle of one.
#ifndef LORVANE_ENGINE_RESET_H_
#define LORVANE_ENGINE_RESET_H_

#include "run_context.h"

namespace lorvane {

// Writes "0" into the 50 counters and accounts, tells the run's followers the
// run is cleared,
// puts the scenario window into its edit mode and shows it modally; returns
// when it closes. The stocks, the
// reference quantities, the warehouse choices and every scenario text stay as
// they are: the confirmation of the shown scenario starts the next run. Never
// fails.
void StartNewRun(RunContext& run);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_RESET_H_
