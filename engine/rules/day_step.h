// The day step: one simulated day of the whole chain.
#ifndef LORVANE_ENGINE_DAY_STEP_H_
#define LORVANE_ENGINE_DAY_STEP_H_

#include "cell_store.h"
#include "host.h"

namespace lorvane {

// Advances the run by one day: arrivals, shop and warehouse orders, demand,
// sales and accounts, then the vehicles, and adds the day to the history; at
// the horizon it only shows "Simulazione Terminata". A cell that does not
// parse raises its conversion error there, with every cell written before it
// left as written and no day added to the history.
void StepDay(CellStore& cells, Host& host);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_DAY_STEP_H_
