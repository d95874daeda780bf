// The runner's comparison of a run with the tutor's policy, the best rule and
// the best plan: the JSON line of `benchmark`, the same on every run of a
// script, and the best plan and the rule's run written as run files that
// replay to their figures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"
#include "script_runner.h"

namespace lorvane::batch {
namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome PlayArgs(const std::vector<const char*>& args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunCommandLine(args, in, out, err);
  return {status, out.str(), err.str()};
}

// The number `key` holds first after `"object":{` in `json`.
double Member(const std::string& json, const std::string& object, const std::string& key) {
  const std::size_t in = json.find("\"" + object + "\":{");
  const std::size_t at = json.find("\"" + key + "\":", in);
  EXPECT_NE(in, std::string::npos) << object;
  EXPECT_NE(at, std::string::npos) << key;
  if (in == std::string::npos || at == std::string::npos) return 0;
  return std::stod(json.substr(at + key.size() + 3));
}

// Twelve days of random demand from a fixed seed, the first ordered by hand,
// the rest by the automatic run.
const std::string kRun =
    "seed 7\nset Dati durata 12\nselect Dati TipoVendite 1\nclick conferma\n"
    "set MenuGEN ordine_N1 10\nclick calcolo\nauto 11\n";

class BestPlanFileTest : public ::testing::Test {
 protected:
  BestPlanFileTest()
      : file_(std::filesystem::temp_directory_path() /
              ("lorvane-best-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
               ".lorvane")) {}
  ~BestPlanFileTest() override { std::filesystem::remove(file_); }

  std::string Read() const {
    std::ifstream in(file_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  const std::filesystem::path file_;
};

TEST_F(BestPlanFileTest, TheBestPlanBeatsBothRunsAndReplaysToItsFiguresEveryTime) {
  const std::string path = file_.string();
  const Outcome first =
      PlayArgs({"lorvane-batch", "--best-plan", path.c_str()}, kRun + "benchmark\n");
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_TRUE(first.out.starts_with(R"({"benchmark":{"run":{"days":12,"profit":)")) << first.out;
  const double run = Member(first.out, "run", "profit");
  const double tutor = Member(first.out, "tutor", "profit");
  const double best = Member(first.out, "best", "profit");
  EXPECT_GE(best, run);
  EXPECT_GE(best, tutor);
  EXPECT_GE(Member(first.out, "best", "bound"), best);
  EXPECT_NEAR(Member(first.out, "overall", "total"), best - run, 1e-6);
  const std::string plan = Read();

  const Outcome again =
      PlayArgs({"lorvane-batch", "--best-plan", path.c_str()}, kRun + "benchmark\n");
  EXPECT_EQ(again.out, first.out) << "the search is limited by work, not time";
  EXPECT_EQ(Read(), plan);

  const Outcome replayed = PlayArgs({"lorvane-batch", path.c_str()}, "");
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(replayed.out, "") << "a plan typed day by day shows no box";
  const Outcome benchmarked = PlayArgs({"lorvane-batch"}, plan + "benchmark\n");
  EXPECT_EQ(Member(benchmarked.out, "run", "profit"), best);
  EXPECT_EQ(Member(benchmarked.out, "tutor", "profit"), tutor) << "the same demand";
}

// From a later day the three share the run's first days: every figure is the
// whole run's, the best plan from that day is at least the run and the
// tutor's continuation, and its file (the run's orders to that day, then the
// plan) replays to the figures printed. From day 0 it is the benchmark as
// always.
TEST_F(BestPlanFileTest, FromADayTheBestPlanFollowsTheRunThenReplaysToItsFigures) {
  const std::string path = file_.string();
  const Outcome whole = PlayArgs({"lorvane-batch"}, kRun + "benchmark\n");
  EXPECT_EQ(PlayArgs({"lorvane-batch"}, kRun + "benchmark 0\n").out, whole.out);
  for (const int day : {1, 5, 11}) {
    SCOPED_TRACE(day);
    const std::string script = kRun + "benchmark " + std::to_string(day) + "\n";
    const Outcome from = PlayArgs({"lorvane-batch", "--best-plan", path.c_str()}, script);
    ASSERT_EQ(from.status, 0) << from.err;
    ASSERT_TRUE(from.out.starts_with(R"({"benchmark":{"from_day":)" + std::to_string(day)))
        << from.out;
    const double run = Member(from.out, "run", "profit");
    const double best = Member(from.out, "best", "profit");
    EXPECT_EQ(run, Member(whole.out, "run", "profit"));
    EXPECT_GE(best, run);
    EXPECT_GE(best, Member(from.out, "tutor", "profit"));
    EXPECT_LE(best, Member(whole.out, "best", "bound") + 1e-6) << "no better than from day 0";
    const Outcome benchmarked = PlayArgs({"lorvane-batch"}, Read() + "benchmark\n");
    EXPECT_EQ(Member(benchmarked.out, "run", "profit"), best);
  }
}

TEST(BenchmarkTest, FromADayNotPlayedSaysSo) {
  for (const char* day : {"-1", "12", "40"}) {
    const Outcome from = PlayArgs({"lorvane-batch"}, kRun + "benchmark " + day + "\n");
    EXPECT_EQ(from.status, 0);
    EXPECT_TRUE(from.out.starts_with(R"({"benchmark":{"error":")")) << day << ": " << from.out;
  }
}

// With no demand, the best plan earns nothing (its holding of the initial
// stocks costs money): a gap would be a fraction of a few ten-thousandths of
// a euro, the bound's rounding allowance. There is none, and why.
TEST(BenchmarkTest, AGapOfABestPlanThatEarnsNothingIsNoPercentage) {
  const Outcome outcome =
      PlayArgs({"lorvane-batch"},
               "set Dati venditemax 0\nclick conferma\nset MenuGEN ordine_Ma 100\nclick calcolo\n"
               "auto 9\nbenchmark\n");
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_LT(Member(outcome.out, "best", "profit"), 0);
  EXPECT_LT(Member(outcome.out, "run", "profit"), Member(outcome.out, "best", "profit"));
  EXPECT_NE(outcome.out.find(R"("gap":null,"gap_reason":"nessuna percentuale: il piano )"
                             R"(migliore non guadagna più di 0 €")"),
            std::string::npos)
      << outcome.out;
  const Outcome gaining = PlayArgs({"lorvane-batch"}, kRun + "benchmark\n");
  EXPECT_NE(gaining.out.find(R"("gap_reason":null)"), std::string::npos) << gaining.out;
  EXPECT_GE(Member(gaining.out, "best", "gap"), 0);
}

// The rule's run, saved, replays to the rule's figures on the same demand;
// the value of knowing the future is what the best plan earns beyond it.
TEST_F(BestPlanFileTest, TheRulesRunReplaysToTheRulesFigures) {
  const std::string path = file_.string();
  const Outcome first =
      PlayArgs({"lorvane-batch", "--rule-plan", path.c_str()}, kRun + "benchmark\n");
  ASSERT_EQ(first.status, 0) << first.err;
  const double rule = Member(first.out, "rule", "profit");
  const double best = Member(first.out, "best", "profit");
  EXPECT_GE(best, rule);
  EXPECT_NEAR(Member(first.out, "rule", "value_of_knowing_the_future"), best - rule, 1e-6);
  EXPECT_NE(first.out.find(R"("parameters":{"shops":[{"reorder":)"), std::string::npos)
      << first.out;
  const std::string plan = Read();

  const Outcome benchmarked = PlayArgs({"lorvane-batch"}, plan + "benchmark\n");
  EXPECT_EQ(Member(benchmarked.out, "run", "profit"), rule);
  EXPECT_EQ(Member(benchmarked.out, "run", "revenue"), Member(first.out, "rule", "revenue"));
  EXPECT_EQ(Member(benchmarked.out, "run", "holding_costs"),
            Member(first.out, "rule", "holding_costs"));
  EXPECT_EQ(Member(benchmarked.out, "rule", "profit"), rule) << "the same scenario, the same rule";
}

TEST_F(BestPlanFileTest, WhatCannotBeComparedIsSaidAndWritesNoFile) {
  const struct {
    const char* title;
    const char* option;
    std::string script;
    std::string line;
    std::string err;
  } kCases[] = {
      {"no run confirmed", "--best-plan", "benchmark\n",
       R"({"benchmark":{"error":"nessuna partita da confrontare: conferma i dati"}})",
       "lorvane-batch: no best plan: nessuna partita da confrontare: conferma i dati\n"},
      {"no run confirmed, the rule", "--rule-plan", "benchmark\n",
       R"({"benchmark":{"error":"nessuna partita da confrontare: conferma i dati"}})",
       "lorvane-batch: no rule: nessuna partita da confrontare: conferma i dati\n"},
      {"a run at day 0", "--best-plan", "click conferma\nbenchmark\n",
       R"("best":{"error":"nessun giorno da pianificare"},"rule":{"days":0,)",
       "lorvane-batch: no best plan: nessun giorno da pianificare\n"},
      {"a rule that cannot be tuned", "--rule-plan",
       "set Dati durata 10001\nclick conferma\nclick calcolo\nbenchmark\n",
       R"("rule":{"error":"troppo lungo per la regola migliore"}}})",
       "lorvane-batch: no rule: troppo lungo per la regola migliore\n"},
  };
  const std::string path = file_.string();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.title);
    const Outcome outcome = PlayArgs({"lorvane-batch", c.option, path.c_str()}, c.script);
    EXPECT_EQ(outcome.status, kMalformedScript);
    EXPECT_NE(outcome.out.find(c.line), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.err, c.err);
    EXPECT_FALSE(std::filesystem::exists(file_));
  }
}

}  // namespace
}  // namespace lorvane::batch
