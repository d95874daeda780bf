// Two rounds of one class set side by side: each student's run of an earlier
// round beside the run of this one, so that the teacher sees who improved.
#ifndef LORVANE_ENGINE_GRADING_CLASS_ROUNDS_H_
#define LORVANE_ENGINE_GRADING_CLASS_ROUNDS_H_

#include <optional>
#include <string_view>

#include "class_grading.h"

namespace lorvane::grading {

// Why two rounds were not set side by side.
enum class RoundsProblem {
  kSameFolder,          // the earlier round is this round's folder
  kNoEarlierRun,        // the earlier folder holds no run that plays
  kDifferentScenarios,  // no run of the one plays the scenario of a run of the other
};

// Gives each student's counted run of `now` (a name, and the last by path of
// their runs that play) the counted run of the same student in `earlier`
// (the same name and class, see StudentKey), and adds a row, with no file,
// for each student of `earlier` who has no run in `now`. Students without a
// name are not matched. Nothing is compared, and the problem comes back,
// when `earlier` has no run that plays or the two rounds share no scenario.
std::optional<RoundsProblem> CompareRounds(ClassGrading& now, const ClassGrading& earlier);

// The problem in words, in Italian, marked for translation.
std::string_view RoundsProblemText(RoundsProblem problem);

// The change of a student's gap from the earlier round to this one, in
// fractions (−0.05: five points closer to the best plan); none unless both
// rounds have a gap.
std::optional<double> GapChange(const GradedFile& graded);

}  // namespace lorvane::grading

#endif  // LORVANE_ENGINE_GRADING_CLASS_ROUNDS_H_
