// The grade of one saved file of a class: what it holds (a run or a
// scenario), who it names, whether it plays again, and the figures of the run
// it plays to. A file is judged by what it plays to, never by what its
// comments claim: only the student's name comes from them.
#ifndef LORVANE_ENGINE_GRADING_FILE_GRADE_H_
#define LORVANE_ENGINE_GRADING_FILE_GRADE_H_

#include <optional>
#include <string>
#include <string_view>

#include "currency.h"
#include "grading_reason.h"
#include "hidden_run.h"
#include "lorvane_file.h"
#include "numbers.h"
#include "script.h"
#include "simulation.h"
#include "student.h"

namespace lorvane::grading {

// How the run used the tutor. Unlocked: the tutor flag is on at the end.
// Suggested days: the distinct days (the day about to be played) on which a
// suggestion was asked, by a click on suggerimento or the suggestion letter
// on calcolo with the flag on. Automatic days: the days played by automatic
// passes, by a click on Automatico or by the automatic letter on calcolo with
// the flag on. The counts cover the run the file ends with: a new run
// (Nuova) starts them again.
struct TutorUse {
  bool unlocked = false;
  int suggested_days = 0;
  int automatic_days = 0;
};

struct FileGrade {
  Student student;               // as the file's comments name it
  std::optional<FileKind> kind;  // none when the file does not parse
  // False when the file does not play: then `reason` says why and nothing
  // below it counts.
  bool replays = false;
  // Why the file does not play, or why what it plays to is no run to grade.
  std::optional<GradingReason> reason;
  // FNV-1a 64-bit, 16 hex digits, of the scenario lines of the scenario
  // window as the file leaves it, with the demand it gives for the days to
  // come when that is shared (see ScenarioLines).
  std::string fingerprint;
  // The same of the scenario lines alone: the scenario whatever its demand.
  std::string scenario_fingerprint;
  // The file gives the demand of every day it played: runs of it met the
  // same demand and can be compared.
  bool shared_demand = false;
  // The demand is "fisse": the scenario alone decides it, every day.
  bool fixed_demand = false;
  // FNV-1a 64-bit of the demand the run met, shop by shop, day 1 to `days`:
  // runs that met the same demand, however they got it, have the same.
  std::string demand_met;
  int days = 0;                     // days played
  std::optional<Quantity> horizon;  // when durata reads as a whole number
  TutorUse tutor;
  Currency profit;
  std::optional<double> fill_rate;  // units sold ÷ demand over all shops
  int stockout_days = 0;            // days on which at least one shop sold out
};

// The most days a graded file may play, in all its runs: far beyond any run
// of a class (a year is 365 days, a scenario for a class at most 100 000),
// and played in about a second.
inline constexpr int64_t kMostGradedDays = 200'000;

// Plays the Lorvane file `text` on `hidden`, a run just started that nothing
// has touched, and grades it. Never raises: a file that cannot be played
// comes back with `replays` false and the reason. A file that plays more days
// than the run's limit (HiddenRunLimits::day_limit) is stopped there and
// comes back as one that does not play (kTooManyDays). Afterwards the run is
// the one the file played to, for a closer look (the best plan of its
// demand).
FileGrade GradeFile(std::string_view text, HiddenRun& hidden);

}  // namespace lorvane::grading

#endif  // LORVANE_ENGINE_GRADING_FILE_GRADE_H_
