// The state of a run as one JSON line: the cells of both windows, the
// selected items, the enabled and visible flags, the moving controls'
// positions.
#ifndef LORVANE_BATCH_STATE_DUMP_H_
#define LORVANE_BATCH_STATE_DUMP_H_

#include <string>

#include "batch_host.h"
#include "memory_cell_store.h"

namespace lorvane::batch {

std::string DumpState(const MemoryCellStore& cells, const BatchHost& host);

}  // namespace lorvane::batch

#endif  // LORVANE_BATCH_STATE_DUMP_H_
