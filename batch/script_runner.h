// Plays a script on the engine with a host that has no windows, printing what
// the windows would show: boxes, dumps and the history as JSON lines.
#ifndef LORVANE_BATCH_SCRIPT_RUNNER_H_
#define LORVANE_BATCH_SCRIPT_RUNNER_H_

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "batch_host.h"
#include "memory_cell_store.h"
#include "run_comparison.h"
#include "script_player.h"
#include "simulation.h"
#include "student.h"

namespace lorvane::batch {

// Exit statuses of a run besides 0: a malformed script, a fault of the runner.
inline constexpr int kMalformedScript = 2;
inline constexpr int kInternalFault = 1;

class ScriptRunner : public ScriptOutput {
 public:
  // Starts as the program does: starting texts, vehicles at their start
  // positions, generator seeded from the clock. `host` must outlive the
  // runner.
  ScriptRunner(std::ostream& out, Host& host);

  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Checks the whole script, then plays it, first printing the student its
  // comments name, if any. Returns 0; or, after writing
  // "line N: what is wrong" to `err`, kMalformedScript for a script with a
  // malformed line (nothing of it played) and kInternalFault at any failure
  // of the runner itself.
  int Run(std::string_view script, std::ostream& err);

  void ErrorBox(const std::string& text) override;
  void Dump() override;
  void History() override;
  void Benchmark(Quantity from_day) override;

  // The run compared with the tutor's policy and the best plan from the end
  // of day `from_day`, worked out once for the days it has played so far;
  // without a day, from the day the last benchmark asked for (0 before any).
  const plan::Comparison& Comparison(std::optional<Quantity> from_day = std::nullopt);

  Simulation& run() { return run_; }
  // The student the script's comments name, once it has run.
  const Student& student() const { return student_; }

 private:
  std::ostream& out_;
  Simulation::Parts parts_;
  const MemoryCellStore& cells_;
  Simulation run_;
  Student student_;
  std::optional<plan::Comparison> comparison_;
  std::size_t compared_days_ = 0;
  Quantity compared_from_ = 0;
  uint64_t compared_generation_ = 0;
};

// Reads the whole of `in` and runs it with a runner of its own.
int RunScript(std::istream& in, std::ostream& out, std::ostream& err);

// The same with a runner of the caller's.
int RunScript(ScriptRunner& runner, std::istream& in, std::ostream& err);

}  // namespace lorvane::batch

#endif  // LORVANE_BATCH_SCRIPT_RUNNER_H_
