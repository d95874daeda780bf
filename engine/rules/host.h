// What the rules need of the program that hosts a run: the windows' program,
// the headless runner, or nothing at all for a run played out of sight.
// Everything here runs on the run's own thread.
#ifndef LORVANE_ENGINE_HOST_H_
#define LORVANE_ENGINE_HOST_H_

#include <cstdint>
#include <string>

namespace lorvane {

// How the scenario window is being shown. The rules have already set the
// cells' flags for the mode; the window layer uses the mode only for what is
// its own, such as where the keyboard focus goes.
enum class ScenarioMode { Startup, Edit, View };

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
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_HOST_H_
