#include "startup.h"

#include "numbers.h"
#include "random.h"

namespace lorvane {

void StartProgram(Host& host) { SeedFromClock(host.ReadClock()); }

void FirstActivation(Host& host) {
  SetDecimalSeparator(',');
  host.SaveStartPositions();
  host.ShowScenarioModal(ScenarioMode::Startup);
}

}  // namespace lorvane
