#include "script_runner.h"

#include <atomic>
#include <exception>
#include <iterator>
#include <string>

#include "benchmark_json.h"
#include "history_json.h"
#include "in_memory_run.h"
#include "json.h"
#include "layout_geometry.h"
#include "lorvane_file.h"
#include "script.h"
#include "script_words.h"
#include "state_dump.h"

namespace lorvane::batch {

// No window to wait for: the runner starts as the program does, up to the
// scenario window, which the script confirms or not. Its run keeps its
// recording, which going back to a day plays again.
ScriptRunner::ScriptRunner(std::ostream& out, Host& host)
    : out_(out),
      parts_(InMemoryParts(layout::MainWindowPoint, layout::LayoutTrackLengths())),
      cells_(static_cast<const MemoryCellStore&>(*parts_.cells)),
      run_(std::move(parts_), host, Simulation::Recorded::kYes) {
  run_.Start();
  run_.FirstActivation();
}

int ScriptRunner::Run(std::string_view script, std::ostream& err) {
  auto parsed = ParseScript(script);
  if (const auto* problem = std::get_if<ScriptProblem>(&parsed)) {
    err << "line " << problem->line << ": " << problem->message << "\n";
    return kMalformedScript;
  }
  student_ = StudentNamedIn(script);
  if (!student_.empty()) out_ << StudentJson(student_) << "\n";
  for (const ScriptCommand& command : std::get<std::vector<ScriptCommand>>(parsed)) {
    try {
      PlayCommand(command, run_, *this);
    } catch (const std::exception& fault) {
      out_.flush();
      err << "line " << command.line << ": internal fault: " << Shown(fault.what()) << "\n";
      return kInternalFault;
    }
  }
  return 0;
}

void ScriptRunner::ErrorBox(const std::string& text) { out_ << BoxJson("error", text) << "\n"; }

void ScriptRunner::Dump() { out_ << DumpState(cells_, run_.positions()) << "\n"; }

void ScriptRunner::History() { out_ << HistoryJson(run_.history()) << "\n"; }

void ScriptRunner::Benchmark(Quantity from_day) {
  out_ << BenchmarkJson(Comparison(from_day)) << "\n";
}

// The search is limited by its work, never by time, so that the same script
// prints the same figures on any machine.
const plan::Comparison& ScriptRunner::Comparison(std::optional<Quantity> from_day) {
  const RunHistory& history = run_.history();
  const Quantity from = from_day.value_or(compared_from_);
  if (!comparison_ || compared_days_ != history.Days().size() ||
      compared_generation_ != history.generation() || compared_from_ != from) {
    const std::atomic<bool> never{false};
    comparison_ = plan::CompareRunFrom(cells_, history.Days(), from, {}, never, history.why_none());
    compared_days_ = history.Days().size();
    compared_generation_ = history.generation();
    compared_from_ = from;
  }
  return *comparison_;
}

int RunScript(std::istream& in, std::ostream& out, std::ostream& err) {
  BatchHost host(out);
  ScriptRunner runner(out, host);
  return RunScript(runner, in, err);
}

int RunScript(ScriptRunner& runner, std::istream& in, std::ostream& err) {
  const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return runner.Run(script, err);
}

}  // namespace lorvane::batch
