/*
 * Brings the cells to their starting state and opens the scenario window for the first time.
 */
#include "startup.h"

#include "scenario_modes.h"

namespace lorvane {

void FirstActivation(RunContext& run) {
  // Comes first because the modal call returns only once the window closes.
  SaveStartPositions(run.vehicles);
  run.host.ShowScenarioModal(ScenarioMode::Startup);
}

void RestoreStartupCells(CellStore& cells) {
  for (std::size_t i = 0; i < kCellCount; ++i) {
    const Cell cell = Cell::At(i);
    if (cell.is_choice_box()) cells.SetItemIndex(cell, 0);
    cells.SetText(cell, cell.starting_text());
  }
  EnterEditMode(cells);
}

}  // namespace lorvane
