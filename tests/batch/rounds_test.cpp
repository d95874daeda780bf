// Two rounds of a class side by side: each student's run of the earlier round
// beside this one's, matched by name and class however they are written; the
// students of one round only listed; the rounds that cannot be compared say
// why; and the marks on the teacher's scale. Through the runner's command
// line, as a teacher uses them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "class_folder.h"
#include "command_line.h"
#include "script_runner.h"

namespace lorvane::batch {
namespace {

namespace fs = std::filesystem;

// Plays two small rounds of a class into a temporary folder, grades them through the runner's
// command line and reads the figures back out of the printed JSON lines. The fixture writes both
// rounds anew for each test and removes them afterwards. Grade runs one command and splits its
// output, and Member cuts a single value out of a line, so the tests compare printed text. Lines
// follow the order of the file names, with the students of the earlier round alone after them, and
// the tests pick lines by that position.
constexpr int kDays = 8;

// What one command left behind: its status, its output cut into lines without their line breaks,
// and its error text kept whole because the tests compare it exactly.
struct Outcome {
  int status;
  std::vector<std::string> lines;
  std::string err;
};

// Puts the program's name in front, as a shell would. The pointers are taken after that insertion,
// which moves the strings and would leave earlier pointers invalid.
Outcome Grade(std::vector<std::string> args) {
  args.insert(args.begin(), "lorvane-batch");
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::istringstream in;
  std::ostringstream out, err;
  const int status = RunCommandLine(argv, in, out, err);
  Outcome outcome{status, {}, err.str()};
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) outcome.lines.push_back(line);
  return outcome;
}

// The text `key` holds in `line`, up to the next key.
std::string Member(const std::string& line, const std::string& key) {
  // Finds the first match, which is the line's own value: "previous" repeats keys such as "file"
  // and "profit" but comes after them.
  const std::size_t at = line.find("\"" + key + "\":");
  // A text no value can equal, so a key that is missing is told apart from one that is null.
  if (at == std::string::npos) return "<no " + key + ">";
  // The 3 stands for two quotation marks and the colon: the value of "rank" starts 4 + 3 = 7
  // characters after the match.
  const std::size_t start = at + key.size() + 3;
  // Ends at the first closing brace, which suits an object with no other object inside, as
  // "previous" is.
  if (line[start] == '{') return line.substr(start, line.find('}', start) + 1 - start);
  // Other values end at a comma followed by a quotation mark, so a comma inside a sentence does
  // not cut it short. The last value has no such comma, and the line's closing brace ends it
  // instead.
  const std::size_t end = std::min(line.find(",\"", start), line.size() - 1);
  return line.substr(start, end - start);
}

class RoundsTest : public ::testing::Test {
 protected:
  RoundsTest() : base_(fs::temp_directory_path() / ("lorvane-rounds-" + std::to_string(getpid()))) {
    // Both rounds are played on the same scenario, without which the command would refuse to
    // compare them.
    const auto scenario = testing::FixedScenarioLines(kDays);
    // The first round: Ada orders nothing, Bea a little, Carlo plays once.
    Write(first(), "ada.lorvane", scenario, "Ada Rossi", 0);
    Write(first(), "bea.lorvane", scenario, "Bea Neri", 4);
    Write(first(), "carlo.lorvane", scenario, "Carlo Blu", 8);
    // The second: Ada and Bea again, their names written otherwise; Dino new.
    Write(second(), "ada2.lorvane", scenario, "  ADA  rossi ", 6);
    Write(second(), "bea2.lorvane", scenario, "bea neri", 4);
    Write(second(), "dino.lorvane", scenario, "Dino Verdi", 2);
  }
  // Runs even when a failed ASSERT has left the test early, so the next test starts from an empty
  // base.
  ~RoundsTest() override { fs::remove_all(base_); }

  fs::path first() const { return base_ / "turno1"; }
  fs::path second() const { return base_ / "turno2"; }

  // The class is 3A throughout, so the name alone decides which runs belong together.
  static void Write(const fs::path& folder, const std::string& file,
                    const std::vector<std::string>& scenario, const std::string& name,
                    Quantity order) {
    testing::WriteFile(folder / file,
                       testing::RunFileText(scenario, testing::Ordering(name, "3A", order), kDays));
  }

  fs::path base_;
};

TEST_F(RoundsTest, EachStudentGetsTheEarlierRoundBesideThisOne) {
  // The first round graded by itself supplies the expected figures, so that none need to be
  // written out here.
  const Outcome earlier = Grade({"--grade", first().string()});
  const Outcome outcome = Grade({"--grade", second().string(), "--previous", first().string()});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.err, "");
  ASSERT_EQ(outcome.lines.size(), 4u) << "three files, and Carlo of the first round only";
  // Ada's and Bea's earlier runs, matched whatever their blanks and capitals.
  for (const auto& [now, then] : {std::pair{0, 0}, std::pair{1, 1}}) {
    const std::string& line = outcome.lines[static_cast<std::size_t>(now)];
    const std::string& old = earlier.lines[static_cast<std::size_t>(then)];
    // Rebuilds the whole object, which also fixes its keys and their order. The values are taken
    // as printed, with the quotation marks of the file name, and need no further quoting.
    EXPECT_EQ(Member(line, "previous"),
              "{\"file\":" + Member(old, "file") + ",\"profit\":" + Member(old, "profit") +
                  ",\"gap\":" + Member(old, "gap") + ",\"rank\":" + Member(old, "rank") + "}");
  }
  EXPECT_EQ(Member(outcome.lines[2], "previous"), "null") << "Dino did not play then";
  // Carlo has no file in this round, so his line comes after the three files and carries only his
  // name, the reason and his earlier result.
  const std::string& carlo = outcome.lines[3];
  EXPECT_EQ(Member(carlo, "file"), "null");
  EXPECT_EQ(Member(carlo, "student"), "\"Carlo Blu\"");
  EXPECT_EQ(Member(carlo, "error"), "\"nessuna partita in questo turno\"");
  EXPECT_EQ(Member(carlo, "previous"),
            "{\"file\":\"carlo.lorvane\",\"profit\":" + Member(earlier.lines[2], "profit") +
                ",\"gap\":" + Member(earlier.lines[2], "gap") +
                ",\"rank\":" + Member(earlier.lines[2], "rank") + "}");
  EXPECT_EQ(Member(Grade({"--grade", second().string()}).lines[0], "previous"), "<no previous>")
      << "no key without --previous";
}

TEST_F(RoundsTest, RoundsThatCannotBeComparedSayWhyAndCompareNothing) {
  const fs::path empty = base_ / "vuota";
  fs::create_directories(empty);
  const fs::path other = base_ / "altro";
  // Same student but a scenario one day longer, so it is the scenario and not a missing match that
  // prevents the comparison.
  testing::WriteFile(other / "eva.lorvane",
                     testing::RunFileText(testing::FixedScenarioLines(kDays + 1),
                                          testing::Ordering("Ada Rossi", "3A", 0), kDays + 1));
  const struct {
    const char* title;
    fs::path earlier;
    const char* why;
  } kCases[] = {
      {"the same folder", second() / ".",
       "il turno precedente è questa stessa cartella: nessun confronto"},
      {"an empty folder", empty,
       "il turno precedente non ha partite che si possano rigiocare: nessun confronto"},
      {"another scenario", other, "i due turni sono di scenari diversi: nessun confronto"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.title);
    const Outcome outcome = Grade({"--grade", second().string(), "--previous", c.earlier.string()});
    // A round that cannot be compared is a notice and not a failure: this round is still graded,
    // and the message goes to the error output.
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "lorvane-batch: " + std::string(c.why) + "\n");
    // Only the three files of this round, with no added line for students of the other. Their
    // "previous" is there but null, as the option was given.
    ASSERT_EQ(outcome.lines.size(), 3u);
    for (const std::string& line : outcome.lines) EXPECT_EQ(Member(line, "previous"), "null");
  }
}

// Marks go to the ranked runs only: 10 at the best plan, 4 at a gap of 60 %.
TEST_F(RoundsTest, MarksGoToRankedRunsOnTheTeachersScale) {
  Write(second(), "zeta.lorvane", testing::FixedScenarioLines(kDays), "Zeta", 4);
  const fs::path folder = second();
  // Played for 3 of the 8 days. By name it falls between bea2 and dino, hence index 2 below.
  testing::WriteFile(folder / "corta.lorvane",
                     testing::RunFileText(testing::FixedScenarioLines(kDays),
                                          testing::Ordering("Corta", "3A", 4), 3));
  const Outcome outcome = Grade({"--grade", folder.string(), "--marks", "0=10,0.6=4"});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  for (const std::string& line : outcome.lines) {
    SCOPED_TRACE(line);
    const std::string mark = Member(line, "mark");
    if (Member(line, "rank") == "null") {
      EXPECT_EQ(mark, "null");
      continue;
    }
    const double gap = std::stod(Member(line, "gap"));
    // The two points give a straight line that loses 1 mark for each 0.1 of gap, rounded to the
    // nearest half and held between 4 and 10. A gap of 0.23 gives 7.7, doubled 15.4, rounded 15,
    // so 7.5; a gap of 0.8 gives 2 and is raised to 4.
    const double expected = std::clamp(std::round((10 - 10 * gap) * 2) / 2, 4.0, 10.0);
    EXPECT_EQ(std::stod(mark), expected);
  }
  EXPECT_EQ(Member(outcome.lines[2], "mark"), "null") << "corta.lorvane is incomplete";
  // A single point sets no slope, so it is refused, and the message quotes the text that was
  // given.
  const Outcome wrong = Grade({"--grade", folder.string(), "--marks", "0=10"});
  EXPECT_EQ(wrong.status, kMalformedScript);
  EXPECT_EQ(wrong.err,
            "lorvane-batch: --marks is no scale GAP=MARK,GAP=MARK (as 0=10,0.6=4): 0=10 (see "
            "lorvane-batch --help)\n");
  EXPECT_EQ(Grade({"--marks", "0=10,0.6=4"}).err,
            "lorvane-batch: --marks needs --grade (see lorvane-batch --help)\n");
}

}  // namespace
}  // namespace lorvane::batch
