// Playing a script's commands on a run, as a user's actions in the windows
// would: typing, picking, clicking, pressing keys.
#ifndef LORVANE_ENGINE_SCRIPT_PLAYER_H_
#define LORVANE_ENGINE_SCRIPT_PLAYER_H_

#include <string>

#include "script.h"
#include "simulation.h"

namespace lorvane {

// What playing shows besides the cells, each host in its own way.
class ScriptOutput {
 public:
  virtual ~ScriptOutput() = default;
  // The text of the error box of an error that a click or a key raised.
  virtual void ErrorBox(const std::string& text) = 0;
  // The runner's commands that print the state, the history and the
  // comparison with the tutor's policy and the best plan from the end of
  // day `from_day`.
  virtual void Dump() = 0;
  virtual void History() = 0;
  virtual void Benchmark(Quantity from_day) = 0;
};

// Shows nothing: for a file played into the windows, whose boxes were seen
// when it was recorded, and for a scenario, which only types and picks.
class SilentOutput : public ScriptOutput {
 public:
  void ErrorBox(const std::string&) override {}
  void Dump() override {}
  void History() override {}
  void Benchmark(Quantity) override {}
};

// Plays one command on `run`. A click, a key or automatic passes run through
// the rules; the engine Error they raise goes to the error box and playing
// goes on. "seed" sets the generator's seed, "clock" fixes the run's clock,
// "clocks" queues readings for it; "rewind" goes back to a day played.
// Anything else an action raises passes out.
void PlayCommand(const ScriptCommand& command, Simulation& run, ScriptOutput& output);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_SCRIPT_PLAYER_H_
