// Work in the background: its answers come back on the windows' thread, a
// work replaced never answers, and every thread is joined once its work has
// ended, not kept until the job goes.
#include "background_job.h"

#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace lorvane::ui {
namespace {

constexpr int kWaitMs = 10000;

// Work that reports `steps` times, each once `go` is set, then answers with
// its number, unless it is cancelled first.
BackgroundJob::Work Counting(int number, int steps, const std::atomic<bool>& go,
                             std::vector<int>& heard, std::vector<int>& answered) {
  return [number, steps, &go, &heard, &answered](
             const std::atomic<bool>& cancel,
             const BackgroundJob::Post& post) -> std::function<void()> {
    for (int step = 0; step < steps && !cancel; ++step) {
      while (!go && !cancel) std::this_thread::yield();
      post([&heard, number] { heard.push_back(number); });
    }
    return [&answered, number] { answered.push_back(number); };
  };
}

TEST(BackgroundJobTest, TheLastWorkAnswersAndEveryThreadIsJoinedOnceItEnds) {
  BackgroundJob job;
  std::atomic<bool> go{false};
  std::vector<int> heard, answered;
  job.Start(Counting(1, 3, go, heard, answered));
  job.Start(Counting(2, 3, go, heard, answered));  // the first is cancelled
  EXPECT_TRUE(job.Running());
  go = true;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !job.Running() && job.Threads() == 0; }, kWaitMs));
  EXPECT_EQ(answered, std::vector<int>{2});
  EXPECT_EQ(heard, (std::vector<int>{2, 2, 2})) << "the replaced work's reports never arrive";

  // Many works one after the other leave no thread behind.
  for (int i = 0; i < 20; ++i) job.Start(Counting(10 + i, 1, go, heard, answered));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !job.Running() && job.Threads() == 0; }, kWaitMs));
  EXPECT_EQ(answered.back(), 29);
}

TEST(BackgroundJobTest, ACancelledWorkStillAnswersAndAJobThatGoesWaitsForItsThreads) {
  std::atomic<bool> go{false};
  std::vector<int> heard, answered;
  {
    BackgroundJob job;
    job.Start(Counting(1, 5, go, heard, answered));
    job.Cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !job.Running(); }, kWaitMs));
    EXPECT_EQ(answered, std::vector<int>{1}) << "its outcome still arrives";
    job.Start(Counting(2, 5, go, heard, answered));
  }  // cancelled and joined here, while its work waits
  EXPECT_EQ(answered, std::vector<int>{1});
}

}  // namespace
}  // namespace lorvane::ui
