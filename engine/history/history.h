// The run's history: one record per day, day 0 when a scenario is confirmed
// and one after every completed day step, wherever the day comes from (the
// next-day button, the tutor key, the automatic run), and the running totals
// of the days played. It is what the charts, the debriefing and the export
// show; it lives as long as the run.
#ifndef LORVANE_ENGINE_HISTORY_H_
#define LORVANE_ENGINE_HISTORY_H_

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <vector>

#include "day_record.h"
#include "error.h"
#include "run_totals.h"

namespace lorvane {

// Why a run has no history: no scenario confirmed since the run began or was
// cleared, or the last confirmation failed with an error of that kind.
enum class NoHistory {
  kNotConfirmed,
  kNotANumber,
  kOverflow,
  kDivisionByZero,
  kInvalidOperation,
};

// The reason after a confirmation failed with an error of `kind`.
NoHistory NoHistoryAfter(ErrorKind kind);

// The reason in words, in Italian, marked for translation.
std::string_view NoHistoryText(NoHistory reason);

class RunHistory {
 public:
  // A new history, starting with `first`.
  void Begin(const DayRecord& first);
  // One more day, kept only after a day 0: a history never lacks its day 0.
  void Add(const DayRecord& day);
  // No history, for `reason`: a new run has been asked for and not yet
  // confirmed, or a confirmation failed.
  void Clear(NoHistory reason = NoHistory::kNotConfirmed);
  // The days of `other` and their totals, which leaves `other` without any: a
  // run played out of sight hands its history over.
  void TakeDaysOf(RunHistory& other);

  std::span<const DayRecord> Days() const { return days_; }
  // Why there are no days, when there are none.
  NoHistory why_none() const { return why_none_; }
  // The totals of every day so far.
  const RunTotals& Totals() const { return totals_; }

  // Grows by one each time the history begins anew or is cleared, so that
  // whoever shows it knows when to start over rather than add.
  uint64_t generation() const { return generation_; }

  // `follower` is called after every change, from now on, after those
  // added before it, until it is removed by the number this returns.
  int AddFollower(std::function<void()> follower);
  void RemoveFollower(int id);

 private:
  void Changed() const;

  std::vector<DayRecord> days_;
  NoHistory why_none_ = NoHistory::kNotConfirmed;
  RunTotals totals_;
  uint64_t generation_ = 0;
  std::map<int, std::function<void()>> followers_;  // by the number each was given
  int next_follower_ = 0;
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_HISTORY_H_
