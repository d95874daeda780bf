// A lower bound on the cost of a program's linear relaxation from any row
// prices at all (weak duality): whatever the prices, no solution costs less.
// So a relaxation solved only nearly (an interior point, stopped early, with
// rounding errors) still gives a true bound, a little weaker at worst.
#ifndef LORVANE_ENGINE_PLAN_DUAL_BOUND_H_
#define LORVANE_ENGINE_PLAN_DUAL_BOUND_H_

#include <optional>
#include <span>

#include "linear_program.h"

namespace lorvane::plan {

// The least cost `program` can have given the price of each of its rows, or
// none when these prices give no bound (a column without a limit that the
// prices would send on for ever).
std::optional<double> DualBound(const LinearProgram& program, std::span<const double> row_prices);

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_DUAL_BOUND_H_
