/*
 * Plays every rule on every path and adds up each rule's profits. ScoreAll lays the runs out in
 * one array, and the threads draw run numbers from a shared counter until none is left, the tuning
 * is cancelled or an unexpected exception stops them. Scoring starts after all threads have joined
 * and goes by rule, then path, so thread timing cannot change it.
 */
#include "rule_candidates.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <variant>

namespace lorvane::plan {

namespace {

// What became of one run: not played (cancelled), its final profit, or the
// kind of the error it raised.
using RunResult = std::variant<std::monostate, Currency, ErrorKind>;

}  // namespace

CandidatePlayer::CandidatePlayer(const CellStore& scenario, const std::vector<Demand>& paths,
                                 int threads, const std::atomic<bool>& cancel)
    : scenario_(scenario), paths_(paths), threads_(threads), cancel_(cancel) {}

std::vector<ScoredRule> CandidatePlayer::ScoreAll(const std::vector<OrderingRule>& rules,
                                                  std::size_t paths) {
  paths = std::min(paths, paths_.size());
  if (cancelled() || rules.empty() || paths == 0) return {};
  const std::size_t runs = rules.size() * paths;
  std::vector<RunResult> results(runs);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::exception_ptr unexpected;
  std::mutex unexpected_mutex;
  // Each run writes only its own result; whichever thread plays it, the
  // result is the same.
  const auto play = [&] {
    // Run i is rule i / paths on path i % paths: with 3 paths, run 7 is rule 2 on path 1.
    for (std::size_t i = next++; i < runs && !cancel_ && !failed; i = next++) {
      try {
        results[i] = PlayRule(scenario_, paths_[i % paths], rules[i / paths]).back().profit;
      } catch (const Error& error) {
        results[i] = error.kind();
      } catch (...) {
        const std::lock_guard<std::mutex> lock(unexpected_mutex);
        if (!unexpected) unexpected = std::current_exception();
        failed = true;
      }
    }
  };
  // The calling thread plays too, hence one helper fewer. There is at least one run here, so the
  // subtraction cannot wrap.
  const std::size_t helpers =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(threads_, 1)), runs) - 1;
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < helpers; ++t) threads.emplace_back(play);
  play();
  for (std::thread& thread : threads) thread.join();
  if (unexpected) std::rethrow_exception(unexpected);
  // Cancelling leaves runs without a result, on which the std::get below would throw.
  if (cancelled()) return {};

  // Counts each run at the first path's length, failed runs included.
  days_played_ += static_cast<int64_t>(runs * paths_.front().size());
  rules_tried_ += static_cast<int64_t>(rules.size());
  first_error_.reset();
  std::vector<ScoredRule> scored;
  for (std::size_t r = 0; r < rules.size(); ++r) {
    ScoredRule candidate{rules[r], 0};
    bool played = true;
    for (std::size_t p = 0; p < paths && played; ++p) {
      const RunResult& result = results[r * paths + p];
      if (const auto* error = std::get_if<ErrorKind>(&result)) {
        if (!first_error_) first_error_ = *error;
        played = false;
      } else {
        candidate.score += Euro(std::get<Currency>(result));
      }
    }
    if (played) scored.push_back(candidate);
  }
  return scored;
}

}  // namespace lorvane::plan
