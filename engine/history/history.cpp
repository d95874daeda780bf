#include "history.h"

namespace lorvane {

// A long run keeps every day: 20 000 days stay under 5 MB.
static_assert(sizeof(DayRecord) <= 256);

void RunHistory::Begin(const DayRecord& first) {
  days_.clear();
  days_.push_back(first);
  totals_ = {};
  totals_.Add(first);
  ++generation_;
  Changed();
}

void RunHistory::Add(const DayRecord& day) {
  days_.push_back(day);
  totals_.Add(day);
  Changed();
}

void RunHistory::Clear() {
  days_.clear();
  totals_ = {};
  ++generation_;
  Changed();
}

void RunHistory::TakeDaysOf(RunHistory& other) {
  days_ = std::move(other.days_);
  totals_ = other.totals_;
  other.Clear();
  ++generation_;
  Changed();
}

void RunHistory::Changed() const {
  if (listener_) listener_();
}

}  // namespace lorvane
