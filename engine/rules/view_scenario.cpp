/*
 * Enters view mode on the cells first, then shows the window.
 */
#include "view_scenario.h"

#include "scenario_modes.h"

namespace lorvane {

void ViewScenario(RunContext& run) {
  EnterViewMode(run.cells);
  run.host.ShowScenarioModal(ScenarioMode::View);
}

}  // namespace lorvane
