// What keeps a saved file of a class from counting as it stands, as data: a
// kind, the line of the file it concerns, another file it names, the text it
// quotes. The windows and the runner word it, each in its language.
#ifndef LORVANE_ENGINE_GRADING_GRADING_REASON_H_
#define LORVANE_ENGINE_GRADING_GRADING_REASON_H_

#include <cstdint>
#include <span>
#include <string>

#include "translation.h"

namespace lorvane::grading {

enum class GradingProblem {
  // The file cannot be read as a Lorvane file.
  kNotLorvaneFile,  // its name does not end with .lorvane
  kLinkOutside,     // a symbolic link to a place outside the folder
  kLinkLoop,        // a symbolic link that leads back to itself
  kBrokenLink,      // a symbolic link to nothing
  kLinkToFolder,    // a symbolic link to a folder
  kSameFile,        // a symbolic link to another file of the folder: `file`
  kNotRegularFile,  // a pipe, a device, a socket
  kCannotRead,      // `figure`: the system's error number, 0 when not known
  kTooLarge,        // larger than the largest graded file
  kEmptyFile,
  // It cannot be played again.
  kNotText,        // `line` is not valid UTF-8
  kNotACommand,    // `line`, quoted in `detail`, is no command
  kInternalFault,  // playing `line` failed as no run should
  kTooManyDays,    // it played more than `figure` days, past `line`
  // What it plays to.
  kScenarioOnly,  // a scenario: no run to grade
  kNoHistory,     // a run with no day: `figure` is its NoHistory
  // Why a figure of a run is not there.
  kNoDays,            // the rank: no day played
  kIncomplete,        // the rank: `figure` days played of `out_of`, not among the complete runs
  kOwnDemand,         // the rank and the gap: no other run met its demand, drawn for it alone
  kBestSkipped,       // the gap: the best plans were not worked out
  kBestCannot,        // the gap: the best plan cannot be computed; `detail`: why, a marked text
  kGradingCancelled,  // the gap: the grading was stopped before its best plan
  kBestNoGain,  // the gap: the best plan earns 0 € or less, no percentage of it means anything
  kRuleCannot,  // the gap to the rule: no rule was tuned; `detail`: why, a marked text
  kRuleNoGain,  // the gap to the rule: the rule earns 0 € or less
  kAbsentNow,   // a student of the earlier round with no run in this one
  // Among the folder's files.
  kOtherScenario,  // a run of none of the folder's scenarios
  kSameStudent,    // one of a student's files; `file`: the one that counts, empty for this
};

struct GradingReason {
  GradingProblem problem{};
  int line = 0;
  std::string file{};
  std::string detail{};
  int64_t figure = 0;
  int64_t out_of = 0;

  bool operator==(const GradingReason&) const = default;
};

// `reason` in words: its text translated by `translate` first, then its
// figures put in (see WithFigures).
std::string ReasonText(const GradingReason& reason, const Translation& translate = Italian);

// Every reason in words, "; " between them; empty for none.
std::string ReasonsText(std::span<const GradingReason> reasons,
                        const Translation& translate = Italian);

}  // namespace lorvane::grading

#endif  // LORVANE_ENGINE_GRADING_GRADING_REASON_H_
