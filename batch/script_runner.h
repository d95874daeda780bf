// Plays a script of commands on the engine, one command a line, with a host
// that has no windows, printing what the windows would show.
#ifndef LORVANE_BATCH_SCRIPT_RUNNER_H_
#define LORVANE_BATCH_SCRIPT_RUNNER_H_

#include <functional>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include "batch_host.h"
#include "memory_cell_store.h"

namespace lorvane::batch {

// A line that is no valid command; the message says what is wrong.
class MalformedLine : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScriptRunner {
 public:
  // Starts as the program does: starting texts, decimal separator set,
  // vehicles at their start positions, generator seeded from the clock.
  explicit ScriptRunner(std::ostream& out);

  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Runs one line (without its line break). Raises MalformedLine.
  void RunLine(std::string_view line);

 private:
  void Set(std::string_view rest);
  void Select(std::string_view rest);
  void Click(std::string_view rest);
  void Key(std::string_view rest);
  void Seed(std::string_view rest);
  void Clock(std::string_view rest);
  void Dump(std::string_view rest);

  // Runs a user action; an engine error is printed as the error box would
  // show it, and the script goes on.
  void RunReportingErrors(const std::function<void()>& action);

  std::ostream& out_;
  MemoryCellStore cells_;
  BatchHost host_;
};

// Runs every line of `in`. Returns 0, or 2 after writing "line N: what is
// wrong" to `err` at the first malformed line.
int RunScript(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace lorvane::batch

#endif  // LORVANE_BATCH_SCRIPT_RUNNER_H_
