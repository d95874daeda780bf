#include "scenario_modes.h"

#include "cell_catalog.h"
#include "cell_values.h"
#include "chain_cells.h"

namespace lorvane {

namespace {

// Every scenario cell enabled or disabled; in no particular order, since
// nothing can observe one.
void SetScenarioCellsEnabled(CellStore& cells, bool enabled) {
  for (Cell cell : CellsOf(Window::Dati)) cells.SetEnabled(cell, enabled);
}

}  // namespace

void EnterEditMode(CellStore& cells) {
  SetScenarioCellsEnabled(cells, true);
  SelectItem(cells, kParameters.demand_type, 0);
  cells.SetVisible(VisibleFlag::kTutorPanel, false);
  cells.SetVisible(VisibleFlag::kConfirmButton, true);
}

void EnterViewMode(CellStore& cells) {
  cells.SetVisible(VisibleFlag::kConfirmButton, false);
  SetScenarioCellsEnabled(cells, false);
}

}  // namespace lorvane
