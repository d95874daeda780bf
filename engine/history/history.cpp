/*
 * Keeps the day records, totals and generation of a run in step, and tells followers of each
 * change. Begin, Add, Clear and TakeDaysOf finish updating this object's fields before they call
 * Changed, so a follower that reads the history sees the new state. An Add that comes before
 * Begin, or after Clear, is dropped without a call to the followers.
 */
#include "history.h"

#include "translation.h"

namespace lorvane {

NoHistory NoHistoryAfter(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::kNotANumber:
      return NoHistory::kNotANumber;
    case ErrorKind::kOverflow:
      return NoHistory::kOverflow;
    case ErrorKind::kDivisionByZero:
      return NoHistory::kDivisionByZero;
    case ErrorKind::kInvalidOperation:
      return NoHistory::kInvalidOperation;
  }
  // Reached only by a value that is none of the cases above.
  return NoHistory::kNotConfirmed;
}

std::string_view NoHistoryText(NoHistory reason) {
  switch (reason) {
    case NoHistory::kNotConfirmed:
      return LORVANE_TEXT("nessuno scenario confermato: conferma i dati");
    case NoHistory::kNotANumber:
      return LORVANE_TEXT(
          "lo scenario non è stato confermato: una cifra dello scenario non è un numero");
    case NoHistory::kOverflow:
      return LORVANE_TEXT("lo scenario non è stato confermato: cifre dello scenario troppo grandi");
    case NoHistory::kDivisionByZero:
      return LORVANE_TEXT(
          "lo scenario non è stato confermato: divisione per zero nelle cifre dello scenario");
    case NoHistory::kInvalidOperation:
      return LORVANE_TEXT(
          "lo scenario non è stato confermato: operazione non valida nelle cifre dello scenario");
  }
  return {};
}

// A long run keeps every day: 20 000 days stay under 5 MB.
static_assert(sizeof(DayRecord) <= 256);

// Leaves why_none_ as it was, since that reason counts only while there are no days.
void RunHistory::Begin(const DayRecord& first) {
  days_.clear();
  days_.push_back(first);
  totals_ = {};
  totals_.Add(first);
  ++generation_;
  Changed();
}

void RunHistory::Add(const DayRecord& day) {
  if (days_.empty()) return;
  days_.push_back(day);
  totals_.Add(day);
  Changed();
}

void RunHistory::Clear(NoHistory reason) {
  days_.clear();
  why_none_ = reason;
  totals_ = {};
  ++generation_;
  Changed();
}

void RunHistory::TakeDaysOf(RunHistory& other) {
  days_ = std::move(other.days_);
  why_none_ = other.why_none_;
  totals_ = other.totals_;
  // Must follow the three copies above: Clear resets the reason and the totals of `other`. It also
  // raises the generation of `other` and calls its followers, before this history calls its own.
  other.Clear();
  ++generation_;
  Changed();
}

int RunHistory::AddFollower(std::function<void()> follower) {
  followers_.emplace(next_follower_, std::move(follower));
  // Numbers only go up and are not given out again, so the map's key order is the order in which
  // followers were added.
  return next_follower_++;
}

void RunHistory::RemoveFollower(int id) { followers_.erase(id); }

void RunHistory::Changed() const {
  for (const auto& [id, follower] : followers_) follower();
}

}  // namespace lorvane
