#include "scenario_modes.h"

#include "cell_catalog.h"
#include "cell_values.h"
#include "chain_cells.h"

namespace lorvane {

namespace {

// Every scenario cell enabled or disabled; in no particular order, since
// nothing can observe one.
void SetScenarioCellsEnabled(CellStore& cells, bool enabled) {
  for (const CellDefault& cell : ScenarioCells())
    cells.SetEnabled(Window::Dati, cell.name, enabled);
}

}  // namespace

void EnterEditMode(CellStore& cells) {
  SetScenarioCellsEnabled(cells, true);
  SelectItem(cells, kParameters.demand_type, 0);
  cells.SetVisible(Window::Dati, kSuggerimentoImg, false);
  cells.SetVisible(Window::Dati, kConferma, true);
}

void EnterViewMode(CellStore& cells) {
  cells.SetVisible(Window::Dati, kConferma, false);
  SetScenarioCellsEnabled(cells, false);
}

}  // namespace lorvane
