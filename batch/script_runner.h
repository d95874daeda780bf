// Plays a script of commands on the engine, one command a line, with a host
// that has no windows, printing what the windows would show.
#ifndef LORVANE_BATCH_SCRIPT_RUNNER_H_
#define LORVANE_BATCH_SCRIPT_RUNNER_H_

#include <functional>
#include <istream>
#include <ostream>
#include <string_view>

#include "batch_host.h"
#include "memory_cell_store.h"
#include "script_words.h"

namespace lorvane::batch {

// Exit statuses of a run besides 0: a malformed script, a fault of the runner.
inline constexpr int kMalformedScript = 2;
inline constexpr int kInternalFault = 1;

class ScriptRunner {
 public:
  // Starts as the program does: starting texts, decimal separator set,
  // vehicles at their start positions, generator seeded from the clock.
  // `host` must outlive the runner.
  ScriptRunner(std::ostream& out, BatchHost& host);

  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Runs one line (without its line break). Raises MalformedLine for a line
  // that is not valid UTF-8 or no valid command.
  void RunLine(std::string_view line);

 private:
  void Set(ScriptWords& words);
  void Select(ScriptWords& words);
  void Click(ScriptWords& words);
  void Key(ScriptWords& words);
  void Seed(ScriptWords& words);
  void Clock(ScriptWords& words);
  void Dump(ScriptWords& words);
  void History(ScriptWords& words);

  // Runs a user action; an engine error is printed as the error box would
  // show it, and the script goes on.
  void RunReportingErrors(const std::function<void()>& action);

  std::ostream& out_;
  MemoryCellStore cells_;
  BatchHost& host_;
};

// Runs every line of `in`. Returns 0; or, after writing "line N: what is
// wrong" to `err`, kMalformedScript at the first malformed line and
// kInternalFault at any other failure of the runner itself.
int RunScript(std::istream& in, std::ostream& out, std::ostream& err);

// The same with a runner of the caller's; `out` is the runner's output.
int RunScript(ScriptRunner& runner, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace lorvane::batch

#endif  // LORVANE_BATCH_SCRIPT_RUNNER_H_
