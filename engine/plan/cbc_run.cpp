/*
 * Hands a program with whole columns to COIN-OR's solvers and brings back solutions, costs and
 * bounds. Load is the common way in: each entry point fills a Clp solver of its own through it,
 * then goes its own way. RunCbc branches and bounds, with Watcher reporting and stopping it;
 * RelaxationBound turns row prices into a bound; RelaxAndFix sets binaries by solving again after
 * each rounding. WarmRelaxation alone keeps its solver, and with it the column bounds and the
 * basis, from one call to the next.
 */
#include "cbc_run.h"

#include <algorithm>
#include <cmath>
#include <coin/CbcEventHandler.hpp>
#include <coin/CbcModel.hpp>
#include <coin/CbcSolver.hpp>
#include <coin/ClpPresolve.hpp>
#include <coin/ClpSimplex.hpp>
#include <coin/CoinPackedMatrix.hpp>
#include <coin/OsiClpSolverInterface.hpp>
#include <string>
#include <utility>

#include "dual_bound.h"

namespace lorvane::plan {

namespace {

// Tells the caller how the search goes and stops it when asked.
class Watcher : public CbcEventHandler {
 public:
  // Both arguments are held by reference, so they must outlive the solve.
  Watcher(const CbcProgress& progress, const std::atomic<bool>& cancel)
      : progress_(progress), cancel_(cancel) {}

  CbcAction event(CbcEvent which) override {
    if (cancel_) return stop;
    // A node is counted only when the event is one, so reports come at nodes 50, 100, 150 and so
    // on, besides one at each solution.
    if (which == solution || which == heuristicSolution || (which == node && ++nodes_ % 50 == 0)) {
      Report();
    }
    return noAction;
  }

  // CBC keeps a clone, not the handler it is passed. The clones share the caller's flag and
  // callback through the references, but each goes on with its own node count.
  CbcEventHandler* clone() const override { return new Watcher(*this); }

 private:
  void Report() const {
    // An empty std::function would throw when called, and the model is there only once CBC has
    // attached the handler to it.
    if (!progress_ || model_ == nullptr) return;
    std::optional<double> best;
    if (model_->bestSolution() != nullptr) best = model_->getObjValue();
    progress_(model_->getBestPossibleObjValue(), best);
  }

  const CbcProgress& progress_;
  const std::atomic<bool>& cancel_;
  int64_t nodes_ = 0;
};

// The name of a column ('c') or a row ('r'), which the start needs.
std::string Named(char kind, int index) {
  std::string name(1, kind);
  name.append(std::to_string(index));
  return name;
}

double Bounded(double value, double infinity) {
  // The solver has its own finite number for infinity; copysign keeps the direction, so minus
  // infinity becomes minus that number.
  return std::isinf(value) ? std::copysign(infinity, value) : value;
}

// Loads `program` into `solver`, its columns named for the start.
void Load(const LinearProgram& program, OsiClpSolverInterface& solver) {
  const double infinity = solver.getInfinity();
  std::vector<int> lengths(program.rows());
  for (int r = 0; r < program.rows(); ++r) {
    // Row starts of 0, 3, 5 give lengths 3 and 2; the starts therefore need one entry more than
    // there are rows.
    lengths[r] = program.row_starts[r + 1] - program.row_starts[r];
  }
  // The first argument, false, says the matrix is stored by rows, which is why columns come before
  // rows in the sizes.
  const CoinPackedMatrix matrix(false, program.columns(), program.rows(),
                                static_cast<CoinBigIndex>(program.row_values.size()),
                                program.row_values.data(), program.row_columns.data(),
                                program.row_starts.data(), lengths.data());
  std::vector<double> column_upper(program.column_upper);
  std::vector<double> row_lower(program.row_lower);
  std::vector<double> row_upper(program.row_upper);
  for (double& value : column_upper) value = Bounded(value, infinity);
  for (double& value : row_lower) value = Bounded(value, infinity);
  for (double& value : row_upper) value = Bounded(value, infinity);
  solver.loadProblem(matrix, program.column_lower.data(), column_upper.data(), program.cost.data(),
                     row_lower.data(), row_upper.data());
  for (int c = 0; c < program.columns(); ++c) {
    if (program.integer[c]) solver.setInteger(c);
    solver.setColName(c, Named('c', c));
  }
  // Named columns need named rows: the presolve copies both.
  for (int r = 0; r < program.rows(); ++r) solver.setRowName(r, Named('r', r));
  solver.messageHandler()->setLogLevel(0);
}

int NoCallback(CbcModel*, int) { return 0; }

// CBC's own search, as its solver runs it: cuts and heuristics, from `start`.
void Search(const CbcWork& work, const ColumnValues& start, CbcModel& model) {
  CbcSolverUsefulData data;
  CbcMain0(model, data);
  // Set after CbcMain0, which puts CBC's parameters at their defaults.
  model.messageHandler()->setLogLevel(0);
  if (!start.empty()) {
    std::vector<std::pair<std::string, double>> values;
    // CBC matches the start to columns by name, so these names must be made just as Load makes
    // them.
    for (auto [column, value] : start) values.emplace_back(Named('c', column), value);
    model.setMIPStart(values);
  }
  // These two strings must live until CbcMain1 returns, as the arguments point into them.
  const std::string nodes = std::to_string(work.nodes);
  const std::string gap = std::to_string(work.allowable_gap);
  // CBC obeys the arguments in order, so the limits have to stand before -solve. The first entry
  // is only the program's name.
  const char* arguments[] = {"lorvane",     "-log",          "0",         "-maxNodes",
                             nodes.c_str(), "-allowableGap", gap.c_str(), "-preprocess",
                             "off",         "-solve",        "-quit"};
  CbcMain1(static_cast<int>(std::size(arguments)), arguments, model, NoCallback, data);
}

// A relaxed binary this close to 0 or 1 counts as set.
constexpr double kIntegral = 1e-6;

}  // namespace

CbcOutcome RunCbc(const LinearProgram& program, const ColumnValues& start, const CbcWork& work,
                  const CbcProgress& progress, const std::atomic<bool>& cancel) {
  OsiClpSolverInterface solver;
  Load(program, solver);
  CbcModel model(solver);
  model.messageHandler()->setLogLevel(0);
  Watcher watcher(progress, cancel);
  model.passInEventHandler(&watcher);
  if (work.search) {
    Search(work, start, model);
  } else {
    // The bare branch and bound: no cuts, no heuristics, no start.
    model.setMaximumNodes(static_cast<int>(std::max<int64_t>(work.nodes, 1)));
    model.setAllowableGap(work.allowable_gap);
    model.branchAndBound();
  }
  CbcOutcome outcome;
  outcome.bound = model.getBestPossibleObjValue();
  // Without a solution, proven means that none exists; a search that merely ran out of nodes
  // leaves it false.
  outcome.proven = model.isProvenOptimal() || model.isProvenInfeasible();
  if (const double* best = model.bestSolution(); best != nullptr) {
    // Copied, because the array belongs to the model, which is gone on return.
    outcome.solution.emplace(best, best + program.columns());
    outcome.cost = model.getObjValue();
  }
  return outcome;
}

std::optional<double> RelaxationBound(const LinearProgram& program,
                                      std::optional<int> most_iterations) {
  OsiClpSolverInterface solver;
  Load(program, solver);
  ClpSimplex& relaxation = *solver.getModelPtr();
  relaxation.setLogLevel(0);
  // Reads the prices as they are when called, so it must follow a solve of the relaxation itself
  // or the postsolve.
  const auto prices = [&] {
    return DualBound(program, {relaxation.getRowPrice(), static_cast<std::size_t>(program.rows())});
  };
  // The vertex, with its own prices: where the interior point cannot help.
  const auto at_vertex = [&]() -> std::optional<double> {
    relaxation.dual();
    return relaxation.isProvenOptimal() ? prices() : std::nullopt;
  };
  // The interior point on the program presolved (smaller, and quicker), its
  // prices carried back to every row.
  ClpPresolve presolve;
  ClpSimplex* presolved = presolve.presolvedModel(relaxation, 1e-8);
  if (presolved == nullptr) return std::nullopt;  // no solution
  // With no rows left the interior point has nothing to work on, so the full relaxation is solved
  // instead, unless a quick bound was asked for.
  if (presolved->numberRows() == 0) {
    delete presolved;
    return most_iterations ? std::nullopt : at_vertex();
  }
  presolved->setLogLevel(0);
  if (most_iterations) presolved->setMaximumIterations(*most_iterations);
  presolved->barrier(false);
  // Status 1 is proven infeasible. A stop at the iteration limit passes, since its prices can
  // still give a bound.
  const bool solved = presolved->status() != 1;
  // Postsolve reads the presolved model, which can therefore be deleted only afterwards.
  presolve.postsolve(true);
  delete presolved;
  if (!solved) return std::nullopt;
  if (std::optional<double> bound = prices()) return bound;
  return most_iterations ? std::nullopt : at_vertex();
}

std::optional<ColumnValues> RelaxAndFix(const LinearProgram& program,
                                        const std::vector<std::vector<int>>& groups,
                                        const std::atomic<bool>& cancel) {
  OsiClpSolverInterface solver;
  Load(program, solver);
  solver.initialSolve();
  ColumnValues set;
  const auto fix = [&](int column, double value) {
    solver.setColBounds(column, value, value);
    // A column rounded one way and then the other is listed again, so the last value for a column
    // is the one that holds.
    set.emplace_back(column, value);
  };
  for (const std::vector<int>& group : groups) {
    std::vector<int> open = group;
    while (true) {
      // Also catches a column for which neither value left a solution: the second resolve below
      // fails and the loop comes back here.
      if (cancel || !solver.isProvenOptimal()) return std::nullopt;
      const double* x = solver.getColSolution();
      std::vector<int> fractional;
      for (int column : open) {
        if (x[column] >= kIntegral && x[column] <= 1 - kIntegral) fractional.push_back(column);
      }
      if (fractional.empty()) break;
      // The earliest, as the columns come day by day.
      const int earliest = fractional.front();
      // With 0.8 the column is tried at 1 first and, if that leaves no solution, at 0.
      const double rounded = std::round(x[earliest]);
      fix(earliest, rounded);
      solver.resolve();
      if (solver.isProvenOptimal()) continue;
      fix(earliest, 1 - rounded);
      solver.resolve();
    }
    const double* x = solver.getColSolution();
    // Pins the whole group, including binaries that came out whole by themselves, so that later
    // groups cannot move them. Values shift by about a millionth at most, and no new solve is made
    // here.
    for (int column : open) fix(column, std::round(x[column]));
  }
  if (!solver.isProvenOptimal()) return std::nullopt;
  return set;
}

WarmRelaxation::WarmRelaxation(const LinearProgram& program)
    : program_(program), solver_(std::make_unique<OsiClpSolverInterface>()) {
  Load(program, *solver_);
  solver_->getModelPtr()->setLogLevel(0);
}

// Defined here because the header only declares the solver's class, and unique_ptr needs the
// complete type to delete it.
WarmRelaxation::~WarmRelaxation() = default;

std::optional<double> WarmRelaxation::WholeCostHolding(const ColumnValues& held) {
  ClpSimplex& relaxation = *solver_->getModelPtr();
  for (auto [column, value] : held) relaxation.setColumnBounds(column, value, value);
  // Keeps the factorization and the work areas between solves (1 | 2 | 4).
  relaxation.dual(0, solved_ ? 7 : 1);
  solved_ = relaxation.isProvenOptimal();  // else the next solve starts afresh
  if (!solved_) return std::nullopt;
  const double* x = relaxation.primalColumnSolution();
  for (int c = 0; c < program_.columns(); ++c) {
    // A whole column at 2.9999995 passes, one at 2.4 means no cost is returned.
    if (program_.integer[c] && std::abs(x[c] - std::round(x[c])) > kIntegral) return std::nullopt;
  }
  return relaxation.objectiveValue();
}

}  // namespace lorvane::plan
