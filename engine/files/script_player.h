// Playing a script's commands on the cells, through the host, as a user's
// actions in the windows would: typing, picking, clicking, pressing keys.
#ifndef LORVANE_ENGINE_SCRIPT_PLAYER_H_
#define LORVANE_ENGINE_SCRIPT_PLAYER_H_

#include <string>

#include "cell_store.h"
#include "host.h"
#include "script.h"

namespace lorvane {

// What playing shows besides the cells, each host in its own way.
class ScriptOutput {
 public:
  virtual ~ScriptOutput() = default;
  // The text of the error box of an error that a click or a key raised.
  virtual void ErrorBox(const std::string& text) = 0;
  // The runner's commands that print the state and the history.
  virtual void Dump() = 0;
  virtual void History() = 0;
};

// Shows nothing: for a file played into the windows, whose boxes were seen
// when it was recorded, and for a scenario, which only types and picks.
class SilentOutput : public ScriptOutput {
 public:
  void ErrorBox(const std::string&) override {}
  void Dump() override {}
  void History() override {}
};

// Plays one command. A click or a key runs its action through the table of
// actions; the engine Error it raises goes to the error box and playing goes
// on. "seed" sets the generator's seed, "clock" fixes the host's clock.
// Anything else an action raises passes out.
void PlayCommand(const ScriptCommand& command, CellStore& cells, Host& host, ScriptOutput& output);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_SCRIPT_PLAYER_H_
