// A mixed-integer linear program as plain arrays, built row by row: what the
// plan model hands to the solver, free of any solver's types.
#ifndef LORVANE_ENGINE_PLAN_LINEAR_PROGRAM_H_
#define LORVANE_ENGINE_PLAN_LINEAR_PROGRAM_H_

#include <limits>
#include <utility>
#include <vector>

namespace lorvane::plan {

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A sum of columns times coefficients.
using LinearTerms = std::vector<std::pair<int, double>>;

// Values of some whole columns: (column, value).
using ColumnValues = std::vector<std::pair<int, double>>;

struct LinearProgram {
  // Columns: bounds, cost (the program minimises) and whether whole.
  std::vector<double> column_lower;
  std::vector<double> column_upper;
  std::vector<double> cost;
  std::vector<char> integer;
  // Rows, stored one after the other: row r holds the terms from
  // row_starts[r] to row_starts[r + 1].
  std::vector<double> row_lower;
  std::vector<double> row_upper;
  std::vector<int> row_starts = {0};
  std::vector<int> row_columns;
  std::vector<double> row_values;

  int AddColumn(double lower, double upper, double column_cost, bool whole) {
    column_lower.push_back(lower);
    column_upper.push_back(upper);
    cost.push_back(column_cost);
    integer.push_back(whole ? 1 : 0);
    return static_cast<int>(cost.size()) - 1;
  }

  // lower <= terms <= upper; terms on the same column are summed.
  void AddRow(const LinearTerms& terms, double lower, double upper);

  int columns() const { return static_cast<int>(cost.size()); }
  int rows() const { return static_cast<int>(row_lower.size()); }
};

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_LINEAR_PROGRAM_H_
