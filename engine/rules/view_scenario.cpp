#include "view_scenario.h"

#include "run_recording.h"
#include "scenario_modes.h"

namespace lorvane {

void ViewScenario(CellStore& cells, Host& host) {
  EnterViewMode(cells);
  HandOver(cells, host);
  host.ShowScenarioModal(ScenarioMode::View);
}

}  // namespace lorvane
