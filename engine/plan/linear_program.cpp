#include "linear_program.h"

#include <map>

namespace lorvane::plan {

void LinearProgram::AddRow(const LinearTerms& terms, double lower, double upper) {
  std::map<int, double> merged;
  for (const auto& [column, value] : terms) merged[column] += value;
  for (const auto& [column, value] : merged) {
    if (value == 0) continue;
    row_columns.push_back(column);
    row_values.push_back(value);
  }
  row_starts.push_back(static_cast<int>(row_columns.size()));
  row_lower.push_back(lower);
  row_upper.push_back(upper);
}

}  // namespace lorvane::plan
