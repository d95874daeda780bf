/*
 * Reads the scenario's horizon afresh at each call and turns an Error into nullopt.
 */
#include "horizon.h"

#include "cell_values.h"
#include "chain_cells.h"
#include "error.h"

namespace lorvane {

std::optional<Quantity> ReadHorizon(const CellStore& cells) {
  try {
    return ReadQuantity(cells, kParameters.horizon);
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace lorvane
