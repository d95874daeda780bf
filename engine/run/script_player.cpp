/*
 * Turns each script command into a call on the run or on the output. Clicks, keys and automatic
 * passes go through an error guard; the other verbs call directly, so what they throw reaches the
 * caller.
 */
#include "script_player.h"

#include <algorithm>

#include "error.h"

namespace lorvane {

namespace {

template <typename Action>
void RunReportingErrors(ScriptOutput& output, const Action& action) {
  try {
    action();
  } catch (const Error& error) {
    // Nothing is rolled back: what the action wrote before the throw stays, and the caller can
    // play the next command.
    output.ErrorBox(ErrorBoxText(error.message()));
  }
}

}  // namespace

void PlayCommand(const ScriptCommand& command, Simulation& run, ScriptOutput& output) {
  switch (command.verb) {
    case ScriptVerb::kSet:
      run.cells().SetText(command.cell, command.text);
      break;
    case ScriptVerb::kSelect:
      run.cells().SetItemIndex(command.cell, command.index);
      break;
    case ScriptVerb::kClick:
      RunReportingErrors(output, [&] { run.Click(command.control); });
      break;
    case ScriptVerb::kKey:
      RunReportingErrors(output, [&] { run.Type(command.control, command.key); });
      break;
    case ScriptVerb::kAuto:
      RunReportingErrors(output, [&] { run.PlayAutomaticPasses(command.number); });
      break;
    case ScriptVerb::kSeed:
      run.SetSeed(command.number);
      break;
    case ScriptVerb::kClock:
      run.FixClock(command.number);
      break;
    case ScriptVerb::kClocks:
      run.QueueClockReadings(command.readings);
      break;
    case ScriptVerb::kDemand:
      if (command.demand.empty()) {
        run.ForgetGivenDemand();
      } else {
        ShopDemands day;
        // Copies exactly day.size() numbers, so a demand that is not empty must hold at least that
        // many.
        std::copy_n(command.demand.begin(), day.size(), day.begin());
        run.AddGivenDay(day);
      }
      break;
    case ScriptVerb::kDump:
      output.Dump();
      break;
    case ScriptVerb::kHistory:
      output.History();
      break;
    case ScriptVerb::kBenchmark:
      output.Benchmark(command.day);
      break;
    case ScriptVerb::kRewind:
      // The result is dropped: a refusal is told through the run's own host, not through `output`.
      run.GoBackTo(command.day);
      break;
  }
}

}  // namespace lorvane
