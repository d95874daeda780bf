// A look at the scenario in force, without changing it.
#ifndef LORVANE_ENGINE_VIEW_SCENARIO_H_
#define LORVANE_ENGINE_VIEW_SCENARIO_H_

#include "run_context.h"

namespace lorvane {

// Shows the scenario window modally in its view mode: the confirm button
// hidden and every scenario cell disabled; returns when it closes. Never
// fails.
void ViewScenario(RunContext& run);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_VIEW_SCENARIO_H_
