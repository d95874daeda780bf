/*
 * Carries out one parsed command on the cells, the host or the output. Texts and selections go
 * straight into the store, while an Error raised by a click or a key ends as an error box and not
 * in the caller, so the commands after it can still be played.
 */
#include "script_player.h"

#include "actions.h"
#include "error.h"
#include "random.h"
#include "run_recording.h"

namespace lorvane {

namespace {

template <typename Action>
void RunReportingErrors(ScriptOutput& output, const Action& action) {
  // Catches Error alone; any other exception goes on to the caller.
  try {
    action();
  } catch (const Error& error) {
    output.ErrorBox(ErrorBoxText(error.message()));
  }
}

}  // namespace

void PlayCommand(const ScriptCommand& command, CellStore& cells, Host& host, ScriptOutput& output) {
  switch (command.verb) {
    case ScriptVerb::kSet:
      cells.SetText(command.cell, command.text);
      break;
    case ScriptVerb::kSelect:
      cells.SetItemIndex(command.cell, command.index);
      break;
    case ScriptVerb::kClick:
      RunReportingErrors(output, [&] { PerformClick(cells, host, command.control); });
      break;
    case ScriptVerb::kKey:
      RunReportingErrors(output, [&] { PerformKey(cells, host, command.control, command.key); });
      break;
    case ScriptVerb::kSeed:
      SetRandomSeed(command.number);
      // The host may have no recording; if it has one, the new seed must enter it for a replay to
      // draw the same numbers.
      if (RunRecording* recording = host.Recording()) recording->SeedSet(command.number);
      break;
    case ScriptVerb::kClock:
      host.FixClock(command.number);
      break;
    case ScriptVerb::kDump:
      output.Dump();
      break;
    case ScriptVerb::kHistory:
      output.History();
      break;
  }
}

}  // namespace lorvane
