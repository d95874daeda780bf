// The scenario confirmation: a run takes over the scenario in force.
#ifndef LORVANE_ENGINE_SCENARIO_H_
#define LORVANE_ENGINE_SCENARIO_H_

#include "run_context.h"

namespace lorvane {

// Copies the six initial stocks into the main window, writes the factory
// total and the ten reference order quantities, tells the run's followers
// that day 0 stands, then closes the scenario window. Validates nothing beyond the conversions: at
// the first text that does not parse it raises the conversion error, with what it wrote before left
// as written and the scenario window still open.
void ConfirmScenario(RunContext& run);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_SCENARIO_H_
