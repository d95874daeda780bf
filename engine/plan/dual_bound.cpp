#include "dual_bound.h"

#include <cmath>
#include <vector>

namespace lorvane::plan {

// With prices y, cost·x ≥ y·(row side) + (cost − yA)·x for every solution x,
// each row's side being the limit its price holds it to; the least of the
// second term over the columns' bounds is taken column by column. Any prices
// will do, so a price that would hold a row to a side without a limit (the
// wrong sign, from rounding) counts as none.
std::optional<double> DualBound(const LinearProgram& program, std::span<const double> row_prices) {
  std::vector<double> reduced(program.cost);
  double bound = 0;
  for (int r = 0; r < program.rows(); ++r) {
    const double price = row_prices[r];
    const double side = price > 0 ? program.row_lower[r] : program.row_upper[r];
    if (price == 0 || std::isinf(side)) continue;
    bound += price * side;
    for (int i = program.row_starts[r]; i < program.row_starts[r + 1]; ++i) {
      reduced[program.row_columns[i]] -= price * program.row_values[i];
    }
  }
  for (int c = 0; c < program.columns(); ++c) {
    if (reduced[c] == 0) continue;
    const double at = reduced[c] > 0 ? program.column_lower[c] : program.column_upper[c];
    if (std::isinf(at)) return std::nullopt;
    bound += reduced[c] * at;
  }
  return bound;
}

}  // namespace lorvane::plan
