#include "history.h"

namespace lorvane {

// A long run keeps every day: 20 000 days stay under 5 MB.
static_assert(sizeof(DayRecord) <= 256);

void RunHistory::Begin(const DayRecord& first) {
  days_.clear();
  days_.push_back(first);
  ++generation_;
  Changed();
}

void RunHistory::Add(const DayRecord& day) {
  days_.push_back(day);
  Changed();
}

void RunHistory::Clear() {
  days_.clear();
  ++generation_;
  Changed();
}

void RunHistory::TakeDaysOf(RunHistory& other) {
  days_ = std::move(other.days_);
  other.Clear();
  ++generation_;
  Changed();
}

void RunHistory::Changed() const {
  if (listener_) listener_();
}

}  // namespace lorvane
