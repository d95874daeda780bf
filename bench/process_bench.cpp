// lorvane-process-bench RUNS PROGRAM BASELINE: runs the two programs RUNS
// times each, alternated, as whole processes, and prints the median wall time
// and peak resident memory of each and their ratios.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Sample {
  double milliseconds;
  long peak_kib;
};

// Runs `program` with no arguments; nothing when it cannot be run or fails.
bool RunOnce(const char* program, Sample& sample) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    execl(program, program, static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return false;
  const auto end = std::chrono::steady_clock::now();
  sample = {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  const int runs = argc == 4 ? std::atoi(argv[1]) : 0;
  if (runs < 1) {
    std::fprintf(stderr, "usage: lorvane-process-bench RUNS PROGRAM BASELINE\n");
    return 2;
  }
  std::vector<double> times[2];
  std::vector<long> peaks[2];
  for (int run = 0; run < runs; ++run) {
    for (int which = 0; which < 2; ++which) {
      Sample sample{};
      if (!RunOnce(argv[2 + which], sample)) {
        std::fprintf(stderr, "%s failed\n", argv[2 + which]);
        return 1;
      }
      times[which].push_back(sample.milliseconds);
      peaks[which].push_back(sample.peak_kib);
    }
  }
  const double time[2] = {Median(times[0]), Median(times[1])};
  const long peak[2] = {Median(peaks[0]), Median(peaks[1])};
  for (int which = 0; which < 2; ++which) {
    std::printf("%-40s %8.1f ms %8ld KiB\n", argv[2 + which], time[which], peak[which]);
  }
  std::printf("start-up ratio %.2f, peak memory ratio %.2f\n", time[0] / time[1],
              static_cast<double>(peak[0]) / static_cast<double>(peak[1]));
  return 0;
}
