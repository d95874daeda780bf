// The two modes of the scenario window as its cells' flags show them.
#ifndef LORVANE_ENGINE_SCENARIO_MODES_H_
#define LORVANE_ENGINE_SCENARIO_MODES_H_

#include "cell_store.h"

namespace lorvane {

// Edit mode, for a new run: every scenario cell enabled, the first demand
// type selected, the tutor flag off, the confirm button shown.
void EnterEditMode(CellStore& cells);

// View mode: the confirm button hidden, every scenario cell disabled.
void EnterViewMode(CellStore& cells);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_SCENARIO_MODES_H_
