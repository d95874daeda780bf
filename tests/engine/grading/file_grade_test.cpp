// The grade of one file: the tutor's use seen command by command, the
// figures of the run it plays to, and why a file does not play.
#include "file_grade.h"

#include <gtest/gtest.h>

#include <string>

#include "grading_reason.h"
#include "hidden_run.h"

namespace lorvane::grading {
namespace {

// A run as the grading plays a file on, started as the program starts.
class StartedRun : public HiddenRun {
 public:
  // Starting the run here means each test hands GradeFile a run that is already started. A test
  // that gives no limits gets the defaults of HiddenRunLimits.
  explicit StartedRun(HiddenRunLimits limits = {}) : HiddenRun(limits) { StartAsTheProgramDoes(); }
};

TEST(FileGradeTest, TheTutorsUseIsCountedAsTheCommandsPlay) {
  static const struct {
    const char* title;
    const char* script;
    // Written as unlocked, suggested days, automatic days. In the second case S and s fall on the
    // same day and count once, and the button adds the next day, so {true, 2, 0}.
    TutorUse use;
    // Day 0 is not counted: one click on calcolo and then auto 3 make 4. With a horizon of 6, one
    // day by hand leaves 5 for the automatic letter.
    int days;
  } kCases[] = {
      {"the suggestion letter does nothing while the tutor is locked",
       "click conferma\nkey calcolo S\nclick calcolo\n",
       {false, 0, 0},
       1},
      {"a day with two suggestions counts once; the hidden button needs no key",
       "key conferma t\nclick conferma\nkey calcolo S\nkey calcolo s\nclick calcolo\n"
       "click suggerimento\nclick calcolo\n",
       {true, 2, 0},
       2},
      {"auto lines are automatic days, locked or not",
       "click conferma\nclick suggerimento\nclick calcolo\nauto 3\n",
       {false, 1, 3},
       4},
      {"the automatic letter plays the rest of the horizon",
       "set Dati durata 6\nkey conferma T\nclick conferma\nclick calcolo\nkey calcolo a\n",
       {true, 0, 5},
       6},
      {"a new run starts the counts again",
       "click conferma\nclick suggerimento\nauto 2\nclick Nuova\nclick conferma\nclick calcolo\n",
       {false, 0, 0},
       1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.title);
    // A fresh run for each case, so no day or tutor count carries over from the script before.
    StartedRun test;
    const FileGrade grade = GradeFile(c.script, test);
    ASSERT_TRUE(grade.replays);
    EXPECT_FALSE(grade.reason);
    EXPECT_EQ(grade.kind, FileKind::kRun);
    EXPECT_EQ(grade.tutor.unlocked, c.use.unlocked);
    EXPECT_EQ(grade.tutor.suggested_days, c.use.suggested_days);
    EXPECT_EQ(grade.tutor.automatic_days, c.use.automatic_days);
    EXPECT_EQ(grade.days, c.days);
    // GradeFile leaves the run where the file ended, so its last day can be read back here. Every
    // script confirms a scenario, so there is a day for back() to return.
    EXPECT_EQ(grade.profit, test.run().history().Days().back().profit);
    EXPECT_FALSE(grade.shared_demand) << "the demand is drawn";
  }
}

// The text is checked whole before its first command plays: the valid `click conferma` above each
// bad line leaves no day 0 behind.
TEST(FileGradeTest, AFileThatDoesNotPlaySaysWhy) {
  static const struct {
    const char* text;
    GradingReason reason;
    const char* words;
  } kCases[] = {
      {"# Studente: Ada\nclick conferma\nclick Calcolo\n",
       {GradingProblem::kNotACommand, 3, {}, "click Calcolo"},
       "non rigiocabile: la riga 3 non è un comando («click Calcolo»)"},
      {"click conferma\nbogus\tnow\n",
       {GradingProblem::kNotACommand, 2, {}, "bogus\\u0009now"},
       "non rigiocabile: la riga 2 non è un comando («bogus\\u0009now»)"},
      {"click conferma\n\xff\xfe\n", {GradingProblem::kNotText, 2}, "non è un file di testo"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.words);
    StartedRun test;
    const FileGrade grade = GradeFile(c.text, test);
    EXPECT_FALSE(grade.replays);
    EXPECT_EQ(grade.reason, c.reason);
    EXPECT_EQ(ReasonText(*grade.reason), c.words);
    EXPECT_FALSE(grade.kind);
    EXPECT_EQ(test.run().history().Days().size(), 0u) << "nothing of it is played";
  }
}

// However far a file's runs go, its grading stops soon after the limit of
// days: an automatic run of a long horizon, passes past the horizon, runs
// begun again and again.
TEST(FileGradeTest, AFileThatPlaysTooManyDaysIsStoppedAtTheLimit) {
  static const struct {
    const char* title;
    const char* text;
    int line;
  } kCases[] = {
      {"a long automatic run", "set Dati durata 2000000000\nclick conferma\nclick Automatico\n", 3},
      {"runs begun again", "click conferma\nauto 200\nclick Nuova\nclick conferma\nauto 200\n", 5},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.title);
    StartedRun test({.day_limit = 300});
    const FileGrade grade = GradeFile(c.text, test);
    EXPECT_FALSE(grade.replays);
    // The figure is the limit itself, not the number of days reached.
    EXPECT_EQ(
        grade.reason,
        (GradingReason{.problem = GradingProblem::kTooManyDays, .line = c.line, .figure = 300}));
    // One step past the limit is allowed, but the two billion days asked for must not be worked
    // through.
    EXPECT_LE(test.run().days_stepped(), 301);
  }
  // The limit is on days played, not on passes asked for: the billion passes end at the horizon,
  // inside the limit.
  StartedRun within({.day_limit = 300});
  EXPECT_TRUE(GradeFile("click conferma\nauto 1000000000\n", within).replays)
      << "passes past the horizon play no day";
}

TEST(FileGradeTest, AScenarioIsListedWithItsFingerprintAndNoRun) {
  // One run for each file, all started alike, so only the text can make the fingerprints differ.
  StartedRun scenario, same, other;
  const FileGrade grade = GradeFile("set Dati durata 30\ndemand 1 2 3 4\n", scenario);
  EXPECT_EQ(grade.kind, FileKind::kScenario);
  // A scenario has both a kind and a reason, while a file that does not play has a reason and no
  // kind.
  EXPECT_EQ(grade.reason, GradingReason{GradingProblem::kScenarioOnly});
  EXPECT_EQ(grade.horizon, 30);
  EXPECT_EQ(grade.fingerprint.size(), 16u);
  EXPECT_EQ(GradeFile("set Dati durata 30\ndemand 1 2 3 4\n", same).fingerprint, grade.fingerprint);
  // A single demand figure, 5 in place of 4, must be enough to change the fingerprint.
  EXPECT_NE(GradeFile("set Dati durata 30\ndemand 1 2 3 5\n", other).fingerprint,
            grade.fingerprint);
}

// A run whose scenario was never confirmed, or whose confirmation failed,
// plays but has no day to grade, and says why.
TEST(FileGradeTest, ARunWithoutADayZeroSaysWhy) {
  StartedRun refused, never;
  const FileGrade zero_rate =
      GradeFile("set Dati C_scorte_N1 0\nclick conferma\nclick calcolo\n", refused);
  // A failed confirmation is not a fault of the file: its commands all play, but without a day 0
  // the click on calcolo adds no day.
  EXPECT_TRUE(zero_rate.replays);
  EXPECT_EQ(zero_rate.days, 0);
  EXPECT_EQ(ReasonText(*zero_rate.reason),
            "lo scenario non è stato confermato: divisione per zero nelle cifre dello scenario");
  EXPECT_EQ(ReasonText(*GradeFile("click calcolo\n", never).reason),
            "nessuno scenario confermato: conferma i dati");
}

}  // namespace
}  // namespace lorvane::grading
