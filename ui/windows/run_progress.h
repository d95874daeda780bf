// How the main window follows its automatic runs: how far a long run has got,
// shown in the window's title, and the user's wish to stop it (Escape, or
// closing the window). Short runs look as they always have.
#ifndef LORVANE_UI_RUN_PROGRESS_H_
#define LORVANE_UI_RUN_PROGRESS_H_

#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <vector>

class QShortcut;
class QWidget;

namespace lorvane::ui {

// Runs longer than this many days show their progress.
inline constexpr int64_t kLongRunDays = 1000;

class RunProgress {
 public:
  // `window` must outlive this; its title is the one shown between runs.
  explicit RunProgress(QWidget& window);
  RunProgress(const RunProgress&) = delete;
  RunProgress& operator=(const RunProgress&) = delete;

  // A run of the days from `first_day` to `last_day` begins; runs may nest.
  void Starts(int64_t first_day, int64_t last_day);
  // The run begun last ends. When no run is left, the title is the window's
  // own again and a stop asked for is forgotten.
  void Ends();

  // After each day of a run: shows how far a long run has got and says
  // whether it goes on.
  bool GoesOn(int64_t day);

  // Every run going on ends after the day it is playing. Nothing happens when
  // no run is going on.
  void RequestStop();

  bool Running() const { return !last_days_.empty(); }

 private:
  void ShowDay(int64_t day);

  QWidget& window_;
  QString title_;
  QShortcut* escape_;
  std::vector<int64_t> last_days_;  // of the runs going on, the innermost last
  bool stop_requested_ = false;
  QElapsedTimer since_shown_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_RUN_PROGRESS_H_
