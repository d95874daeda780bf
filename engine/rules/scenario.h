// The scenario confirmation: a run takes over the scenario in force.
#ifndef LORVANE_ENGINE_SCENARIO_H_
#define LORVANE_ENGINE_SCENARIO_H_

#include "cell_store.h"
#include "host.h"

namespace lorvane {

// Copies the six initial stocks into the main window, writes the factory
// total and the ten reference order quantities, begins the run's history at
// its day 0, then closes the scenario window. Validates nothing beyond the conversions: at the
// first text that does not parse it raises the conversion error, with what it wrote before left as
// written and the scenario window still open.
void ConfirmScenario(CellStore& cells, Host& host);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_SCENARIO_H_
