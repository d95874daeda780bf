/*
 * Switches the cells to view mode before the modal window opens.
 */
#include "view_scenario.h"

#include "scenario_modes.h"

namespace lorvane {

void ViewScenario(CellStore& cells, Host& host) {
  EnterViewMode(cells);
  host.ShowScenarioModal(ScenarioMode::View);
}

}  // namespace lorvane
