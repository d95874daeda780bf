// A file is played command by command on a run of its own, so that the
// tutor's use can be seen as it happens; the figures are read from the run's
// history once the file has played.
#include "file_grade.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <set>
#include <span>
#include <variant>
#include <vector>

#include "cell_catalog.h"
#include "cell_values.h"
#include "chain_cells.h"
#include "error.h"
#include "horizon.h"
#include "script_player.h"
#include "script_words.h"
#include "tutor_keys.h"

namespace lorvane::grading {

namespace {

// Keeps count of the tutor's use as the commands play.
class TutorWatch {
 public:
  // Before `command` plays on `run`.
  void Before(const ScriptCommand& command, const Simulation& run) {
    generation_ = run.history().generation();
    days_ = run.history().Totals().days_played;
    if (AsksSuggestion(command, run)) suggested_.insert(days_ + 1);
  }

  // After it played: the days an automatic run played count; a run begun
  // anew starts the counts again.
  void After(const ScriptCommand& command, const Simulation& run) {
    if (run.history().generation() != generation_) {
      suggested_.clear();
      automatic_days_ = 0;
    } else if (PlaysAutomatically(command)) {
      automatic_days_ += std::max(0, run.history().Totals().days_played - days_);
    }
  }

  TutorUse Use(const Simulation& run) const {
    return {run.cells().GetVisible(VisibleFlag::kTutorPanel), static_cast<int>(suggested_.size()),
            automatic_days_};
  }

 private:
  static bool AsksSuggestion(const ScriptCommand& command, const Simulation& run) {
    if (command.verb == ScriptVerb::kClick) return command.control == "suggerimento";
    return IsKeyOnNextDay(command, kSuggestionLetter) &&
           run.cells().GetVisible(VisibleFlag::kTutorPanel);
  }

  static bool PlaysAutomatically(const ScriptCommand& command) {
    return command.verb == ScriptVerb::kAuto ||
           (command.verb == ScriptVerb::kClick && command.control == "Automatico") ||
           IsKeyOnNextDay(command, kAutomaticLetter);
  }

  // `command` types `letter` on calcolo, in either case.
  static bool IsKeyOnNextDay(const ScriptCommand& command, char16_t letter) {
    return command.verb == ScriptVerb::kKey && command.control == "calcolo" &&
           (command.key == letter || command.key == letter + (u'a' - u'A'));
  }

  uint64_t generation_ = 0;
  int days_ = 0;
  std::set<int> suggested_;
  int automatic_days_ = 0;
};

std::string Fnv1a64(std::span<const std::string> lines) {
  uint64_t hash = 14695981039346656037ull;
  for (const std::string& line : lines) {
    for (const char c : line + "\n") {
      hash ^= static_cast<unsigned char>(c);
      hash *= 1099511628211ull;
    }
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

// The run's figures, from its history.
void ReadFigures(const Simulation& run, FileGrade& grade) {
  const RunHistory& history = run.history();
  const RunTotals& totals = history.Totals();
  grade.days = totals.days_played;
  int64_t demand = 0, sold = 0;
  for (std::size_t k = 0; k < kShopCount; ++k) {
    demand += totals.demand[k];
    sold += totals.sold[k];
  }
  if (demand > 0) grade.fill_rate = static_cast<double>(sold) / static_cast<double>(demand);
  const std::span<const DayRecord> days = history.Days();
  if (!days.empty()) grade.profit = days.back().profit;
  grade.stockout_days = static_cast<int>(std::ranges::count_if(days, [](const DayRecord& day) {
    return day.day > 0 && std::ranges::any_of(day.shops, &ShopDay::ran_out);
  }));
}

// The demand of each day played, one line a day.
std::vector<std::string> DemandLines(std::span<const DayRecord> days) {
  std::vector<std::string> lines;
  for (const DayRecord& day : days.subspan(days.empty() ? 0 : 1)) {
    ShopDemands met;
    for (std::size_t k = 0; k < kShopCount; ++k) met[k] = day.shops[k].demand;
    lines.push_back(DemandLine(met));
  }
  return lines;
}

void ReadScenario(const Simulation& run, FileGrade& grade) {
  const std::vector<ShopDemands>& given = run.given_demand();
  grade.shared_demand = !given.empty() && given.size() >= static_cast<std::size_t>(grade.days);
  const std::span<const ShopDemands> demand =
      grade.shared_demand ? std::span<const ShopDemands>(given) : std::span<const ShopDemands>();
  grade.fingerprint = Fnv1a64(ScenarioLines(run.cells(), demand));
  grade.scenario_fingerprint = Fnv1a64(ScenarioLines(run.cells()));
  grade.fixed_demand = ReadText(run.cells(), kParameters.demand_type) == kDemandTypeItems[0];
  grade.demand_met = Fnv1a64(DemandLines(run.history().Days()));
  grade.horizon = ReadHorizon(run.cells());
}

GradingReason ScriptReason(const ScriptProblem& problem) {
  if (problem.not_text) return {GradingProblem::kNotText, problem.line};
  return {GradingProblem::kNotACommand, problem.line, {}, Shown(problem.line_text)};
}

// Why what the file plays to is no run to grade, if it is not.
std::optional<GradingReason> WhyNoRun(const FileGrade& grade, const Simulation& run) {
  if (grade.kind == FileKind::kScenario) return GradingReason{GradingProblem::kScenarioOnly};
  if (run.history().Days().empty()) {
    return GradingReason{.problem = GradingProblem::kNoHistory,
                         .figure = static_cast<int64_t>(run.history().why_none())};
  }
  return std::nullopt;
}

}  // namespace

FileGrade GradeFile(std::string_view text, HiddenRun& hidden) {
  Simulation& run = hidden.run();
  FileGrade grade;
  grade.student = StudentNamedIn(text);
  auto parsed = ParseScript(text);
  if (const auto* problem = std::get_if<ScriptProblem>(&parsed)) {
    grade.reason = ScriptReason(*problem);
    return grade;
  }
  const auto& commands = std::get<std::vector<ScriptCommand>>(parsed);
  grade.kind = KindOf(commands);
  // A file that reads the clock without its reading kept reads the same
  // every time it is graded.
  run.FixClock(0);
  SilentOutput silent;
  TutorWatch tutor;
  for (const ScriptCommand& command : commands) {
    tutor.Before(command, run);
    try {
      PlayCommand(command, run, silent);
    } catch (const std::exception&) {
      grade.reason = GradingReason{GradingProblem::kInternalFault, command.line};
      return grade;
    }
    if (hidden.OverDayLimit()) {
      grade.reason = GradingReason{.problem = GradingProblem::kTooManyDays,
                                   .line = command.line,
                                   .figure = hidden.day_limit()};
      return grade;
    }
    tutor.After(command, run);
  }
  grade.replays = true;
  grade.tutor = tutor.Use(run);
  ReadFigures(run, grade);
  ReadScenario(run, grade);
  grade.reason = WhyNoRun(grade, run);
  return grade;
}

}  // namespace lorvane::grading
