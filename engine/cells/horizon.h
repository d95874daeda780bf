// The run's horizon, read in one place for whoever only looks at it (the
// grading, the class's demand, the charts): the last day that can be played,
// as the day step reads it.
#ifndef LORVANE_ENGINE_HORIZON_H_
#define LORVANE_ENGINE_HORIZON_H_

#include <optional>

#include "cell_store.h"
#include "numbers.h"

namespace lorvane {

// durata as a whole number; none when it does not read as one.
std::optional<Quantity> ReadHorizon(const CellStore& cells);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_HORIZON_H_
