// What the engine needs of the program that hosts it: the windows' program,
// or the headless runner. Everything here runs on the one user-interface
// thread.
#ifndef LORVANE_ENGINE_HOST_H_
#define LORVANE_ENGINE_HOST_H_

#include <cstdint>
#include <optional>
#include <string>

#include "cell_store.h"
#include "history.h"

namespace lorvane {

// How the scenario window is being shown. The engine has already set the
// cells' flags for the mode; the window layer uses the mode only for what is
// its own, such as where the keyboard focus goes.
enum class ScenarioMode { Startup, Edit, View };

class RunRecording;

class Host {
 public:
  virtual ~Host() = default;

  // A plain modal information box (no icon, one OK button, the application's
  // title); returns when it is dismissed.
  virtual void ShowInformation(const std::string& text) = 0;

  // Shows the scenario window modally; returns when it closes.
  virtual void ShowScenarioModal(ScenarioMode mode) = 0;

  // Closes the scenario window, ending its modal display.
  virtual void CloseScenario() = 0;

  // Handles every pending event of the windows, then returns.
  virtual void PumpMessages() = 0;

  // An automatic run is about to play the days from `first_day` to
  // `last_day`; runs may nest. Every start is matched by one end, also when
  // an error ends the run.
  virtual void AutomaticRunStarts(int64_t first_day, int64_t last_day) = 0;
  virtual void AutomaticRunEnds() = 0;

  // Asked after each day of an automatic run, once the message pump has run;
  // `day` is the day just played. False ends the run there, with every cell
  // as that day left it: the user asked a long run to stop.
  virtual bool ContinueAutomaticRun(int64_t day) = 0;

  // Saves the coordinates the vehicles start from, where the moving controls
  // stand now; every later placement starts from them.
  virtual void SaveStartPositions() = 0;

  // Places the vehicles and their labels from the shipment slots, the last
  // phase of a day step. Raises the placement's errors.
  virtual void PlaceVehicles(const CellStore& cells) = 0;

  // The recording of the run as a script, where the program keeps one (the
  // windows do, to save it); nothing otherwise.
  virtual RunRecording* Recording() { return nullptr; }

  // The run's history, kept for as long as the program runs: the engine
  // begins it at each confirmation, clears it at each new run and adds a day
  // after each completed day step.
  RunHistory& History() { return history_; }
  const RunHistory& History() const { return history_; }

  // A reading of a clock that changes from moment to moment, whose low 32
  // bits seed the demand generator: the reading a script fixed, if it did,
  // else the host's own clock.
  uint64_t ReadClock() { return fixed_clock_ ? *fixed_clock_ : ReadOwnClock(); }

  // From now on every reading gives `reading`; nothing: the host's clock
  // again.
  void FixClock(std::optional<uint64_t> reading) { fixed_clock_ = reading; }

 protected:
  // The steady clock of the standard library, in its own ticks, unless a host
  // has a clock of its own.
  virtual uint64_t ReadOwnClock();

 private:
  RunHistory history_;
  std::optional<uint64_t> fixed_clock_;
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_HOST_H_
