// The grade of one file: the tutor's use seen command by command, the
// figures of the run it plays to, and why a file does not play.
#include "file_grade.h"

#include <gtest/gtest.h>

#include <string>

#include "test_run.h"

namespace lorvane {
namespace {

// The expected use lists the unlocked flag, the days with a suggestion and the automatic days. In
// the second case S and s fall on the same day and count once, and the click after calcolo belongs
// to the next day, which makes 2. In the fourth, one day of the six is played by click, so 5 are
// automatic.
TEST(FileGradeTest, TheTutorsUseIsCountedAsTheCommandsPlay) {
  static const struct {
    const char* title;
    const char* script;
    TutorUse use;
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
    TestRun test;
    const FileGrade grade = GradeFile(c.script, test.run());
    // Stops here when the file does not replay, since the last day is read below and back() needs
    // a history that is not empty.
    ASSERT_TRUE(grade.replays) << grade.error;
    EXPECT_EQ(grade.error, "");
    EXPECT_EQ(grade.kind, FileKind::kRun);
    EXPECT_EQ(grade.tutor.unlocked, c.use.unlocked);
    EXPECT_EQ(grade.tutor.suggested_days, c.use.suggested_days);
    EXPECT_EQ(grade.tutor.automatic_days, c.use.automatic_days);
    EXPECT_EQ(grade.days, c.days);
    // GradeFile plays in the run it is given, so that run's last day must carry the profit
    // reported in the grade.
    EXPECT_EQ(grade.profit, test.run().history().Days().back().profit);
    EXPECT_FALSE(grade.shared_demand) << "the demand is drawn";
  }
}

TEST(FileGradeTest, AFileThatDoesNotPlaySaysWhy) {
  static const struct {
    const char* text;
    const char* error;
  } kCases[] = {
      {"# Studente: Ada\nclick conferma\nclick Calcolo\n",
       "non rigiocabile: riga 3: unknown control: Calcolo"},
      {"click conferma\n\xff\xfe\n", "non è un file di testo"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.error);
    TestRun test;
    const FileGrade grade = GradeFile(c.text, test.run());
    EXPECT_FALSE(grade.replays);
    EXPECT_EQ(grade.error, c.error);
    EXPECT_FALSE(grade.kind);
    // Both files start with a valid click conferma, yet even that leaves no day in the history.
    EXPECT_EQ(test.run().history().Days().size(), 0u) << "nothing of it is played";
  }
}

TEST(FileGradeTest, AScenarioIsListedWithItsFingerprintAndNoRun) {
  // Each file gets its own run, so equal fingerprints come from equal text and not from shared
  // state.
  TestRun scenario, same, other;
  const FileGrade grade = GradeFile("set Dati durata 30\ndemand 1 2 3 4\n", scenario.run());
  EXPECT_EQ(grade.kind, FileKind::kScenario);
  // A scenario also fills the error field, so an error text does not by itself mean that the file
  // is faulty; kind tells the two apart.
  EXPECT_EQ(grade.error, "scenario: nessuna partita");
  // The horizon is the one set in durata, although the file has a single demand line.
  EXPECT_EQ(grade.horizon, 30);
  EXPECT_EQ(grade.fingerprint.size(), 16u);
  EXPECT_EQ(GradeFile("set Dati durata 30\ndemand 1 2 3 4\n", same.run()).fingerprint,
            grade.fingerprint);
  // Changing one shop's demand from 4 to 5 is enough to change the fingerprint.
  EXPECT_NE(GradeFile("set Dati durata 30\ndemand 1 2 3 5\n", other.run()).fingerprint,
            grade.fingerprint);
}

}  // namespace
}  // namespace lorvane
