/*
 * Appends a row to the program's flat arrays, its terms sorted by column and merged.
 */
#include "linear_program.h"

#include <algorithm>

namespace lorvane::plan {

void LinearProgram::AddRow(const LinearTerms& terms, double lower, double upper) {
  LinearTerms merged = terms;
  std::sort(merged.begin(), merged.end());
  for (std::size_t i = 0; i < merged.size();) {
    const int column = merged[i].first;
    double value = 0;
    for (; i < merged.size() && merged[i].first == column; ++i) value += merged[i].second;
    // Terms that cancel, such as 2 and -2 on one column, store nothing; the row and its limits are
    // still added.
    if (value == 0) continue;
    row_columns.push_back(column);
    row_values.push_back(value);
  }
  row_starts.push_back(static_cast<int>(row_columns.size()));
  row_lower.push_back(lower);
  row_upper.push_back(upper);
}

}  // namespace lorvane::plan
