// The run as a script: every action the user took since the program started
// (or since a run file was opened) that changed the state, in order, to be
// saved as a Lorvane file and played again to the same state. It watches the
// run from outside: the run object tells it of each action, each automatic
// pass, each clock reading, each seed, and each moment the cells are handed
// to the user inside an action. The demand generator's seed stands first;
// each clock reading stands before the action that made it; the passes of an
// automatic run are kept compactly as "auto N" lines, their clock readings in
// a "clocks" line before them.
#ifndef LORVANE_ENGINE_RUN_RECORDING_H_
#define LORVANE_ENGINE_RUN_RECORDING_H_

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "cell_catalog.h"
#include "cell_store.h"

namespace lorvane {

// Passes of an automatic run kept on one line at most.
inline constexpr uint32_t kPassesPerLine = 1000;

class RunRecording {
 public:
  // A new recording from the program's start: "seed N", with every cell
  // holding its starting text and first item.
  void Begin(uint32_t seed);

  // An action begins: first the texts and items the user changed since the
  // cells were last known, then `line`. Actions nest (a click in the scenario
  // window that a reset opened, a click inside an automatic run's message
  // pump).
  void BeginAction(const CellStore& cells, std::string line);
  // The action that began last has ended: what the rules wrote is taken as
  // known, so that only what the user does next counts as an edit. An action
  // that played automatic passes is kept as those passes, not as its line.
  void EndAction(const CellStore& cells);

  // The cells are handed to the user inside an action (a modal window): what
  // the rules wrote so far is known.
  void HandOver(const CellStore& cells);

  // The run goes on with `cells`, another store holding what the cells the
  // recording followed held (a run taken over by the windows).
  void FollowCells(const CellStore& cells);

  // A pass of an automatic run begins, after the user's edits since the last
  // one; and has ended its day step, before the message pump.
  void PassBegins(const CellStore& cells);
  void PassEnded(const CellStore& cells);

  // The clock was read: within a pass, the reading goes with the pass; else
  // "clock N" goes before the line of the action under way, so that playing
  // it again reads the same.
  void ClockRead(uint64_t reading);

  // The generator's seed was set: "seed N" from now on.
  void SeedSet(uint32_t seed);

  // A line that changes the run outside any action of the user, such as the
  // demand given from now on: kept in order with the actions.
  void Add(std::string line);

  // The lines so far, with the texts and items the user has changed since the
  // last action (an order typed and not yet sent, say).
  std::vector<std::string> Lines(const CellStore& cells) const;

 private:
  struct Known {
    std::string text;
    int item = -1;
  };
  struct OpenAction {
    std::size_t line;  // in lines_
    bool played_passes = false;
  };
  // Consecutive passes with no action of the user between them.
  struct Passes {
    uint32_t count = 0;
    std::vector<uint32_t> readings;
  };

  void AppendEdits(const CellStore& cells, std::vector<std::string>& lines) const;
  void Know(const CellStore& cells);
  // Copies into known_ the cells that may differ by `marks` (all, when empty).
  void KnowCells(const CellStore& cells, const CellWriteMarks& marks);
  // Whether cell `index` may differ from what is known of it: every cell of a
  // store that cannot tell, only those written since of one that can.
  bool MayDiffer(const CellWriteMarks& marks, std::size_t index) const;
  CellWriteMarks MarksSinceKnown(const CellStore& cells) const;
  void ClosePasses();
  static void AppendPasses(const Passes& passes, std::vector<std::string>& lines);

  std::vector<std::string> lines_;
  std::vector<Known> known_;  // by cell, as the rules last left them
  // The store known_ was last taken from, when it marks its writes, and its
  // greatest mark then.
  const CellStore* marked_store_ = nullptr;
  std::uint64_t known_mark_ = 0;
  // After a pass on a store that marks its writes, known_ is not brought up
  // to date (an automatic run would copy a hundred texts a day for nothing):
  // every cell written since known_mark_ is then an edit of the user's.
  bool known_stale_ = false;
  std::vector<OpenAction> open_;  // the actions under way
  Passes passes_;                 // not yet among the lines
  bool in_pass_ = false;
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_RUN_RECORDING_H_
