// The day step: one simulated day of the whole chain.
#ifndef LORVANE_ENGINE_DAY_STEP_H_
#define LORVANE_ENGINE_DAY_STEP_H_

#include "run_context.h"

namespace lorvane {

// Advances the run by one day: arrivals, shop and warehouse orders, demand,
// sales and accounts, then the vehicles, and tells the run's followers the
// day has ended; at the horizon it only shows "Simulazione Terminata". A cell
// that does not parse raises its conversion error there, with every cell
// written before it left as written and the day not ended. Returns whether a
// day was played: false at the horizon.
bool StepDay(RunContext& run);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_DAY_STEP_H_
