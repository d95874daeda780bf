// The run as a script: every action the user took since the program started
// (or since a run file was opened) that changed the state, in order, to be
// saved as a Lorvane file and played again to the same state. The engine's
// action layer records each action once, with the texts the user had typed
// and the items picked before it; the demand generator's seed stands first,
// and each clock reading before the action that made it.
#ifndef LORVANE_ENGINE_RUN_RECORDING_H_
#define LORVANE_ENGINE_RUN_RECORDING_H_

#include <cstdint>
#include <string>
#include <vector>

#include "cell_catalog.h"
#include "cell_store.h"
#include "host.h"

namespace lorvane {

class RunRecording {
 public:
  // A new recording from the program's start: "seed N", with every cell
  // holding its starting text and first item.
  void Begin(uint32_t seed);

  // An action begins: first the texts and items the user changed since the
  // engine last handed the cells over, then `line`. Actions nest (a click in
  // the scenario window that a reset opened, a click inside an automatic
  // run's message pump).
  void BeginAction(const CellStore& cells, std::string line);
  // The action that began last has ended: what the engine wrote is taken as
  // known, so that only what the user does next counts as an edit.
  void EndAction(const CellStore& cells);

  // The engine hands the cells to the user inside an action (a modal window):
  // what it wrote so far is known.
  void HandOver(const CellStore& cells);

  // The clock was read during the action under way: "clock N" goes before
  // the action's line, so that playing it again reads the same.
  void ClockRead(uint64_t reading);

  // The generator's seed was set: "seed N" from now on.
  void SeedSet(uint32_t seed);

  // The lines so far, with the texts and items the user has changed since the
  // last action (an order typed and not yet sent, say).
  std::vector<std::string> Lines(const CellStore& cells) const;

 private:
  struct Known {
    std::string text;
    int item = -1;
  };

  void AppendEdits(const CellStore& cells, std::vector<std::string>& lines) const;
  void Know(const CellStore& cells);

  std::vector<std::string> lines_;
  std::vector<Known> known_;       // by cell, as the engine last left them
  std::vector<std::size_t> open_;  // the lines of the actions under way
};

// Tells the host's recording, if it keeps one, that the engine hands the
// cells over to the user now.
void HandOver(const CellStore& cells, Host& host);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_RUN_RECORDING_H_
