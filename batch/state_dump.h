// The state of a run as one JSON line: the cells of both windows, the
// selected items, the enabled and visible flags, the moving controls'
// positions.
#ifndef LORVANE_BATCH_STATE_DUMP_H_
#define LORVANE_BATCH_STATE_DUMP_H_

#include <string>

#include "memory_cell_store.h"
#include "position_store.h"

namespace lorvane::batch {

std::string DumpState(const MemoryCellStore& cells, const PositionStore& positions);

}  // namespace lorvane::batch

#endif  // LORVANE_BATCH_STATE_DUMP_H_
