// Going back to the end of a day already played, for a fair retry: the run
// is played again from its own recording up to that day, so that every cell,
// vehicle, record of its history and line of its recording is what it was
// then; the days after it meet the demand they met before. The run left
// behind is kept, to be shown beside the retry and saved.
#ifndef LORVANE_ENGINE_GOING_BACK_H_
#define LORVANE_ENGINE_GOING_BACK_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "day_record.h"
#include "numbers.h"

namespace lorvane {

class Simulation;

// Why a run cannot go back to a day.
enum class GoingBackRefusal {
  kNoRun,           // no scenario confirmed: no day to go back to
  kAtDayZero,       // nothing played yet
  kNotADayPlayed,   // the day is not one before the last played
  kAutomaticRun,    // an automatic run is under way
  kNotRecorded,     // the run keeps no recording to play again
  kNotPlayedAgain,  // playing its recording again did not give its days
};

// What the user reads, in Italian, marked for translation.
std::string_view GoingBackText(GoingBackRefusal refusal);

// A run as it stood before it went back: its history (day 0 first) and its
// recording.
struct AbandonedRun {
  std::vector<DayRecord> days;
  std::vector<std::string> lines;
};

// Plays `lines`, a run's recording, on `fresh`, a run as the program starts,
// command by command and an automatic pass at a time, until its history is
// `history` up to the end of day `day`. Returns whether it got there; then
// no command after that day's has been played.
bool PlayRecordingToDay(std::span<const std::string> lines, std::span<const DayRecord> history,
                        Quantity day, Simulation& fresh);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_GOING_BACK_H_
