#include "startup.h"

#include "numbers.h"
#include "random.h"
#include "run_recording.h"
#include "scenario_modes.h"

namespace lorvane {

void StartProgram(Host& host) {
  SeedFromClock(host.ReadClock());
  if (RunRecording* recording = host.Recording()) recording->Begin(RandomSeed());
}

void FirstActivation(Host& host) {
  SetDecimalSeparator(',');
  host.SaveStartPositions();
  host.ShowScenarioModal(ScenarioMode::Startup);
}

void RestoreStartupState(CellStore& cells, Host& host) {
  for (std::size_t i = 0; i < kCellCount; ++i) {
    const Cell cell = Cell::At(i);
    if (cell.is_choice_box()) cells.SetItemIndex(cell, 0);
    cells.SetText(cell, cell.starting_text());
  }
  EnterEditMode(cells);
  host.History().Clear();
  host.FixClock(std::nullopt);
  host.PlaceVehicles(cells);
  if (RunRecording* recording = host.Recording()) recording->Begin(RandomSeed());
}

}  // namespace lorvane
