// One run of COIN-OR CBC on a mixed-integer program, limited by work only
// (branch-and-bound nodes, one thread), so that the same program gives the
// same result every time.
#ifndef LORVANE_ENGINE_PLAN_CBC_RUN_H_
#define LORVANE_ENGINE_PLAN_CBC_RUN_H_

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "linear_program.h"

class OsiClpSolverInterface;

namespace lorvane::plan {

struct CbcWork {
  int64_t nodes = 0;         // branch-and-bound nodes after the root
  double allowable_gap = 0;  // stop once the best is this close to the bound
  bool search = false;  // CBC's search (cuts, heuristics, the start), else bare branch and bound
};

// The best solution found (none when none was) with its cost, and the lowest
// cost any solution can have. The program minimises.
struct CbcOutcome {
  std::optional<std::vector<double>> solution;
  double cost = 0;
  double bound = 0;
  bool proven = false;  // the solution is the best, or there is none
};

// Called now and then from the solving thread: the bound and the best cost so
// far (none yet: nullopt).
using CbcProgress = std::function<void(double bound, std::optional<double> best)>;

// Solves `program`, starting the search from `start` when it leads to a
// solution, and stopping soon after `cancel` is set.
CbcOutcome RunCbc(const LinearProgram& program, const ColumnValues& start, const CbcWork& work,
                  const CbcProgress& progress, const std::atomic<bool>& cancel);

// The least cost of `program`'s linear relaxation, or a little less: the
// relaxation solved by an interior point, without the costly way back to a
// vertex, its prices made a true bound by DualBound. None when the relaxation
// has no solution. The interior point stopped after `most_iterations`, if
// given, gives prices, and so a bound, sooner, less tight, or none.
std::optional<double> RelaxationBound(const LinearProgram& program,
                                      std::optional<int> most_iterations);

// Sets the binaries of `program` in its linear relaxation, group after group
// with the groups after it still relaxed (relax and fix): while some binary
// of the group is fractional, the earliest (in the order of the columns) is
// rounded (the other way if the relaxation has no solution so) and the
// relaxation solved again. The values set, or none when the relaxation runs
// out of solutions or `cancel` is set.
std::optional<ColumnValues> RelaxAndFix(const LinearProgram& program,
                                        const std::vector<std::vector<int>>& groups,
                                        const std::atomic<bool>& cancel);

// A program's linear relaxation solved again and again with some columns
// held at other values, each time from the last solution's basis: quick
// when little changes between two solves.
class WarmRelaxation {
 public:
  explicit WarmRelaxation(const LinearProgram& program);
  ~WarmRelaxation();
  WarmRelaxation(const WarmRelaxation&) = delete;
  WarmRelaxation& operator=(const WarmRelaxation&) = delete;

  // The least cost with the columns `held` at their values (and those held
  // before, where `held` does not say otherwise), when the solution has
  // every whole column whole; none when it has not, or there is none.
  std::optional<double> WholeCostHolding(const ColumnValues& held);

 private:
  const LinearProgram& program_;
  std::unique_ptr<OsiClpSolverInterface> solver_;
  bool solved_ = false;  // a basis to start from
};

}  // namespace lorvane::plan

#endif  // LORVANE_ENGINE_PLAN_CBC_RUN_H_
