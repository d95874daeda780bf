// Grading a folder of a class's files: a folder built here with good runs of
// two scenarios and bad files of every kind, graded whole; its JSON lines,
// ranks and flags, and its class table.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "class_folder.h"
#include "class_grading.h"
#include "class_table_csv.h"
#include "command_line.h"
#include "graded_file_json.h"
#include "json.h"
#include "script_runner.h"
#include "utf8.h"
#include "whole_file.h"

namespace lorvane::batch {
namespace {

namespace fs = std::filesystem;

using grading::BestPlans;
using grading::ClassTableCsv;
using grading::FileGrade;
using grading::GradedFile;
using grading::GradingReason;
using grading::kLargestGradedBytes;
using grading::ReasonsText;
using grading::ReasonText;
using grading::TutorUse;
using testing::kClassFolderDays;
using testing::StudentPlay;

// Builds folders of run files, grades them and checks the list, reasons, ranks, gaps, JSON lines
// and CSV that come back. The fixture's tests share one folder, graded once per suite and reached
// through static pointers; they must leave that folder as they found it. The other folder tests
// write a small folder of their own, named with the process number, grade it and remove it before
// they check the results. Expected rows are matched by position, so each table must keep the order
// of the graded list, which is that of the file names.
constexpr int kDays = kClassFolderDays;

// Paths are sorted because a directory iterator gives no fixed order, and two listings could
// otherwise differ with nothing changed. Only paths are compared: a listing shows an entry added,
// removed or renamed, not one whose contents changed.
std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    names.push_back(entry.path().string());
  }
  std::ranges::sort(names);
  return names;
}

// The class folder, graded once for all the tests, without the best plans, which
// only the command line's test works out.
class GradeTest : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite. The order matters: the folder is built, then
  // listed, then graded, so that anything the grading left on disk would show up against the
  // listing.
  static void SetUpTestSuite() {
    const fs::path base = fs::temp_directory_path() / ("lorvane-grade-" + std::to_string(getpid()));
    // Process numbers are reused, so a folder left by an earlier run that ended early could carry
    // this very name and add its files to the listing.
    fs::remove_all(base);
    folder_ = new fs::path(testing::MakeClassFolder(base));
    before_ = new std::vector<std::string>(Listing(base));
    grading_ = new grading::ClassGrading(
        grading::GradeFolder(*folder_, {.best_plans = BestPlans::kSkipped}));
    // Points into grading_, which owns the list; it must not be deleted by itself.
    graded_ = &grading_->files;
  }
  // Removes the folder above folder_, the base made for the suite, and so needs folder_ before
  // that is deleted. graded_ has no delete of its own since its list goes with grading_.
  static void TearDownTestSuite() {
    fs::remove_all(folder_->parent_path());
    delete folder_;
    delete before_;
    delete grading_;
  }

  // Finds a file by the name it is listed under, as "b/franca.lorvane" for one in a subfolder. A
  // name not in the list throws with that name, so a typing slip in a test fails plainly instead
  // of reading past the end.
  static const GradedFile& Graded(const std::string& file) {
    const auto found = std::ranges::find(*graded_, file, &GradedFile::file);
    if (found == graded_->end()) throw std::out_of_range(file);
    return *found;
  }

  // Static because the test library makes a new fixture object for each test, while the folder and
  // its grading are to be made once. Pointers let both be built in SetUpTestSuite and freed at the
  // end of the suite.
  static fs::path* folder_;
  static std::vector<std::string>* before_;
  static grading::ClassGrading* grading_;
  static std::vector<GradedFile>* graded_;
};

fs::path* GradeTest::folder_ = nullptr;
std::vector<std::string>* GradeTest::before_ = nullptr;
grading::ClassGrading* GradeTest::grading_ = nullptr;
std::vector<GradedFile>* GradeTest::graded_ = nullptr;

// The table pairs with the graded list index by index, hence the size check first: it keeps the
// loop from reading beyond a shorter list. Files in subfolders take their place by whole path, so
// "b/franca.lorvane" comes before "binario.lorvane" because the slash sorts before the letter i.
TEST_F(GradeTest, EveryFileIsListedInOrderWithWhatIsWrongWithIt) {
  static const struct {
    const char* file;
    bool replays;
    const char* error;
    int rank;  // 0: none
  } kFiles[] = {
      {"anna.lorvane", true, "", 2},
      {"b/franca.lorvane", true, "", 1},
      {"b/scenario_b.lorvane", true, "scenario: nessuna partita", 0},
      {"binario.lorvane", false, "non è un file di testo", 0},
      {"bruno.lorvane", true, "due file dello stesso studente: conta sub/bruno_bis.lorvane", 0},
      {"carlo.lorvane", true, "due file dello stesso studente: conta questo", 2},
      {"dario.lorvane", true, "", 0},  // 5 days of 12
      {"elena.lorvane", true, "", 1},
      {"fuori.lorvane", false, "collegamento fuori dalla cartella", 0},
      {"gino.lorvane", true, "partita di un altro scenario", 0},
      {"grande.lorvane", false, "più grande di 1 MiB", 0},
      {"libera.lorvane", true, "partita di un altro scenario", 0},
      {"note.txt", false, "non è un file Lorvane", 0},
      {"perso.lorvane", false, "collegamento a un file che non c'è", 0},
      {"ritoccato.lorvane", true, "", 2},
      {"rotto.lorvane", false,
       "non rigiocabile: la riga 20 non è un comando («click Calcolo»); "
       "due file dello stesso studente: conta carlo.lorvane",
       0},
      {"scenario_a.lorvane", true, "scenario: nessuna partita", 0},
      {"sub/bruno_bis.lorvane", true, "due file dello stesso studente: conta questo", 5},
      {"vuoto.lorvane", false, "file vuoto", 0},
  };
  ASSERT_EQ(graded_->size(), std::size(kFiles));
  for (std::size_t i = 0; i < std::size(kFiles); ++i) {
    const auto& c = kFiles[i];
    SCOPED_TRACE(c.file);
    const GradedFile& graded = (*graded_)[i];
    EXPECT_EQ(graded.file, c.file);
    // A file that could not be read may have no grade at all; the first half of the condition
    // makes that count as not replaying and keeps the second from reading an empty optional.
    EXPECT_EQ(graded.grade && graded.grade->replays, c.replays);
    // A file can carry several reasons, joined here by "; ": rotto.lorvane has both its bad line
    // and the student's other file.
    EXPECT_EQ(ReasonsText(graded.reasons), c.error);
    // Ranks are per scenario, and equal profits share one. In Anna's scenario Elena is 1, Anna,
    // Carlo and Rita are all 2, and the next run, sub/bruno_bis.lorvane, is 5 and not 3. Franca is
    // 1 in a scenario of her own.
    EXPECT_EQ(graded.rank.value_or(0), c.rank);
  }
  // Compares the whole base folder and not just the graded one, so a file written next to the
  // class folder would be noticed too.
  EXPECT_EQ(Listing(folder_->parent_path()), *before_) << "nothing is written beside the files";
}

// Whole lines are compared, which pins the order of the keys and that a missing figure is written
// as null with its reason beside it rather than left out.
TEST_F(GradeTest, AFileThatCannotBeReadHasOnlyItsNameAndItsError) {
  EXPECT_EQ(
      GradedFileJson(Graded("vuoto.lorvane")),
      R"({"file":"vuoto.lorvane","student":null,"class":null,"kind":null,)"
      R"("fingerprint":null,"days":null,"horizon":null,"replays":false,)"
      R"("error":"file vuoto","tutor":null,"profit":null,"fill_rate":null,)"
      R"("stockout_days":null,"profit_reason":"file vuoto","gap":null,"gap_reason":"file vuoto",)"
      R"("behind_best":null,"rule_gap":null,"rule_gap_reason":"file vuoto","rank":null,)"
      R"("rank_reason":"file vuoto"})");
  // Starts with a quotation mark and has no closing one, so that the same text can be ended at
  // once for the reasons of the figures, or carried on with the second reason for "error".
  const std::string broken = "\"non rigiocabile: la riga 20 non è un comando («click Calcolo»)";
  // The student and class are known even though the commands do not replay. Only "error" lists
  // both reasons; the profit, gap, rule gap and rank each give just the first, the one that keeps
  // them empty.
  EXPECT_EQ(GradedFileJson(Graded("rotto.lorvane")),
            R"({"file":"rotto.lorvane","student":"Carlo Verdi","class":"3A","kind":null,)"
            R"("fingerprint":null,"days":null,"horizon":null,"replays":false,"error":)" +
                broken +
                R"(; due file dello stesso studente: conta carlo.lorvane","tutor":null,)"
                R"("profit":null,"fill_rate":null,"stockout_days":null,"profit_reason":)" +
                broken + R"(","gap":null,"gap_reason":)" + broken +
                R"(","behind_best":null,"rule_gap":null,"rule_gap_reason":)" + broken +
                R"(","rank":null,"rank_reason":)" + broken + "\"}");
}

// Two ways to the same figures: the script runner plays the file's text here, and its history is
// held against the grade worked out in SetUpTestSuite.
TEST_F(GradeTest, ARunIsGradedByWhatItPlaysTo) {
  // The runner plays Anna's file to the same history.
  std::ostringstream out, err;
  BatchHost host(out);
  ScriptRunner runner(out, host);
  // Read with the same size limit as the grading. Had the read failed, the std::get below would
  // throw, since the result would hold no text.
  const FileBytes anna = ReadWholeFile(*folder_ / "anna.lorvane", kLargestGradedBytes);
  ASSERT_EQ(runner.Run(std::get<std::string>(anna), err), 0) << err.str();
  const auto days = runner.run().history().Days();
  const FileGrade& grade = *Graded("anna.lorvane").grade;
  EXPECT_EQ(grade.days, kDays);
  EXPECT_EQ(grade.horizon, kDays);
  EXPECT_EQ(grade.profit, days.back().profit);
  // Counts days, not shops: a day on which two shops ran out adds one. The subspan drops entry 0,
  // the state before the first day, leaving the 12 days played.
  EXPECT_EQ(grade.stockout_days, std::ranges::count_if(days.subspan(1), [](const DayRecord& day) {
              return std::ranges::any_of(day.shops, &ShopDay::ran_out);
            }));
  EXPECT_EQ(Graded("ritoccato.lorvane").grade->profit, grade.profit) << "its claim is ignored";
  EXPECT_EQ(Graded("ritoccato.lorvane").grade->student, (Student{"Rita Conti", "3A"}));
  EXPECT_EQ(Graded("dario.lorvane").grade->days, 5);
  EXPECT_EQ(Graded("dario.lorvane").grade->fingerprint, grade.fingerprint)
      << "the same demand, however far played";
  EXPECT_EQ(Graded("scenario_a.lorvane").grade->fingerprint, grade.fingerprint);
  EXPECT_NE(Graded("b/franca.lorvane").grade->fingerprint, grade.fingerprint);
}

// The counts are of days and not of requests, so asking twice on one day adds one.
TEST_F(GradeTest, TheTutorsUseIsCountedFromTheActions) {
  const TutorUse elena = Graded("elena.lorvane").grade->tutor;
  EXPECT_TRUE(elena.unlocked);
  EXPECT_EQ(elena.suggested_days, 2) << "days 1 (twice) and 2";
  // With 12 days and the automatic run starting on day 4, days 4 to 12 are automatic: 12 - 3 = 9,
  // the figure the class table shows in Elena's row.
  EXPECT_EQ(elena.automatic_days, kDays - 3) << "from day 4 on";
  const TutorUse anna = Graded("anna.lorvane").grade->tutor;
  EXPECT_FALSE(anna.unlocked);
  EXPECT_EQ(anna.suggested_days + anna.automatic_days, 0);
  EXPECT_EQ(Graded("elena.lorvane").rank, 1) << "the tutor's run beats doing nothing";
  EXPECT_FALSE(Graded("libera.lorvane").grade->shared_demand);
}

// Checks what the grading keeps beside the files: one group for each distinct fingerprint, and for
// each played run the profit day by day.
TEST_F(GradeTest, EachScenarioIsAGroupAndEachRunKeepsItsProfitByDay) {
  // In the order of their first file: scenario A, B, Gino's, Lia's.
  const std::vector<grading::ScenarioGroup>& groups = grading_->groups;
  ASSERT_EQ(groups.size(), 4u);
  static const struct {
    const char* first_file;
    const char* horizon;
  } kGroups[] = {{"anna.lorvane", "12"},
                 {"b/franca.lorvane", "12"},
                 {"gino.lorvane", "12"},
                 {"libera.lorvane", "200"}};
  for (std::size_t i = 0; i < groups.size(); ++i) {
    SCOPED_TRACE(kGroups[i].first_file);
    // A group is recognised by the fingerprint of the file that opened it, so neither side needs
    // the fingerprint's text written out in the test.
    EXPECT_EQ(groups[i].fingerprint, Graded(kGroups[i].first_file).grade->fingerprint);
    EXPECT_EQ(groups[i].scenario.GetText(Window::Dati, "durata"), kGroups[i].horizon);
    EXPECT_TRUE(groups[i].tutor_profits.empty()) << "no references without the best plans";
  }
  for (const GradedFile& graded : *graded_) {
    SCOPED_TRACE(graded.file);
    // Scenarios and files that failed have no profits by day. Skipping them also keeps the lines
    // below from reading a grade that may not be there.
    if (!grading::IsPlayedRun(graded)) {
      EXPECT_TRUE(graded.profits.empty());
      continue;
    }
    // One entry for each day and one for the start: 13 for a run of 12 days, 6 for Dario's 5. The
    // first is a zero amount and the last must equal the profit of the grade.
    ASSERT_EQ(graded.profits.size(), static_cast<std::size_t>(graded.grade->days + 1));
    EXPECT_EQ(graded.profits.front(), Currency());
    EXPECT_EQ(graded.profits.back(), graded.grade->profit);
  }
}

// Grades the shared folder a second time, into a result of its own, so the cancel leaves the
// suite's grading as it was.
TEST_F(GradeTest, ProgressCountsTheFilesAndACancelStopsTheGrading) {
  std::vector<std::pair<std::size_t, std::size_t>> calls;
  std::atomic<bool> cancel{false};
  const grading::ClassGrading stopped = grading::GradeFolder(
      *folder_, {},
      [&](std::size_t done, std::size_t found) {
        calls.emplace_back(done, found);
        // Set from inside the callback, after the third file is done. The three files graded so
        // far are kept, and the list of calls shows that no fourth was reported. The total is
        // already the full count at the first call.
        if (done == 3) cancel = true;
      },
      &cancel);
  EXPECT_EQ(stopped.files.size(), 3u);
  const std::vector<std::pair<std::size_t, std::size_t>> expected = {
      {1, graded_->size()}, {2, graded_->size()}, {3, graded_->size()}};
  EXPECT_EQ(calls, expected);
}

TEST(GradeFolderTest, AGroupOfASharedDemandHasTheTutorAndTheBestPlanAsReferences) {
  const fs::path folder =
      fs::temp_directory_path() / ("lorvane-grade-references-" + std::to_string(getpid()));
  const auto a = testing::ClassScenarioLines(11, kDays);
  StudentPlay elena = testing::Ordering("Elena Neri", "3A", 0);
  elena.unlock = true;
  // Automatic from day 1: RunFileText types the A before any order and leaves its loop, so the
  // order of 0 is never typed and the tutor plays all 12 days.
  elena.automatic_from = 1;
  testing::WriteFile(folder / "anna.lorvane",
                     testing::RunFileText(a, testing::Ordering("Anna Bianchi", "3A", 4), kDays));
  // Stops after 5 days, to show that a short run in the group does not shorten the references:
  // they still hold 13 entries, the start and 12 days.
  testing::WriteFile(folder / "dario.lorvane",
                     testing::RunFileText(a, testing::Ordering("Dario Rossi", "3A", 5), 5));
  testing::WriteFile(folder / "elena.lorvane", testing::RunFileText(a, elena, kDays));
  const grading::ClassGrading grading = grading::GradeFolder(folder, {});
  // Done before the checks because a failed ASSERT returns from the test at once and would leave
  // the folder behind.
  fs::remove_all(folder);
  ASSERT_EQ(grading.groups.size(), 1u);
  const grading::ScenarioGroup& group = grading.groups.front();
  ASSERT_EQ(group.tutor_profits.size(), static_cast<std::size_t>(kDays + 1))
      << "over the days of the longest run";
  ASSERT_EQ(group.best_profits.size(), static_cast<std::size_t>(kDays + 1));
  // Files come in name order, so index 2 is elena.lorvane. Her run must match the tutor's
  // reference on each day, not just at the end.
  EXPECT_EQ(group.tutor_profits, grading.files[2].profits) << "Elena let the tutor play it all";
  for (const GradedFile& graded : grading.files) {
    SCOPED_TRACE(graded.file);
    // The last entry of the best plan is its profit after 12 days, which says nothing about a run
    // stopped on day 5, so Dario is left out.
    if (graded.grade->days == kDays) {
      EXPECT_GE(group.best_profits.back(), graded.grade->profit);
    }
  }
}

// Takes the suite's results, worked out without best plans, copies in the gaps that the command
// printed, and writes the lines again. Equal lines prove that the rest agrees with the library's
// grading; the gaps themselves are checked by their bounds further down.
TEST_F(GradeTest, TheCommandLinePrintsTheLinesAndWritesTheClassTable) {
  // Beside the class folder and not in it, so the table does not become one of the graded files.
  const fs::path csv = folder_->parent_path() / "classe.csv";
  // Named strings, because args keeps only their c_str() pointers, which must stay valid until the
  // command has run.
  const std::string folder = folder_->string(), table = csv.string();
  const std::vector<const char*> args = {"lorvane-batch", "--grade", folder.c_str(), "--csv",
                                         table.c_str()};
  std::istringstream in;
  std::ostringstream out, err;
  ASSERT_EQ(RunCommandLine(args, in, out, err), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  // The lines of the grading, now with the gaps to the best plans and rules.
  std::vector<GradedFile> files = *graded_;
  std::istringstream lines(out.str());
  std::string line;
  for (GradedFile& graded : files) {
    ASSERT_TRUE(std::getline(lines, line));
    // Each tuple holds a key and pointers to the two fields it fills, so one loop body serves both
    // the gap to the best plan and the gap to the best rule.
    for (auto [key, gap, why] :
         {std::tuple{R"("gap":)", &graded.gap, &graded.why_no_gap},
          std::tuple{R"("rule_gap":)", &graded.rule_gap, &graded.why_no_rule_gap}}) {
      // First character of the value, just after the key and its colon.
      const std::size_t at = line.find(key) + std::string_view(key).size();
      // Four characters are enough to tell null from a number. A number is then read by std::stod,
      // which stops by itself at the comma before the next key.
      if (line.compare(at, 4, "null") != 0) {
        *gap = std::stod(line.substr(at));
        // The copied result still says why it had no gap. With the gap filled in, that reason must
        // go, or the rewritten line would give a reason where the command prints null.
        why->reset();
      }
    }
    // 14 is the length of the key with its quotation marks and colon: 11 + 2 + 1.
    const std::size_t behind = line.find(R"("behind_best":)") + 14;
    if (line.compare(behind, 4, "null") != 0) {
      std::string money = line.substr(behind, line.find(',', behind) - behind);
      // The JSON writes an amount with a decimal point, and ParseMoney is handed one with a comma:
      // 12.50 goes in as 12,50.
      std::ranges::replace(money, '.', ',');
      graded.behind_best = ParseMoney(money);
    }
    EXPECT_EQ(line, GradedFileJson(graded));
  }
  // The loop read one line for each file; a further one would be output that belongs to no file.
  EXPECT_FALSE(std::getline(lines, line));
  // Gives -1 for a file without a gap, a value that fails the checks for 0 or more. The search
  // result is read unchecked, so the name must be one of the listed files.
  const auto gap = [&](const std::string& file) {
    return std::ranges::find(files, file, &GradedFile::file)->gap.value_or(-1);
  };
  for (const char* file : {"anna.lorvane", "elena.lorvane", "dario.lorvane", "b/franca.lorvane"}) {
    SCOPED_TRACE(file);
    EXPECT_GE(gap(file), 0) << "the best plan is never worse than the best run";
    EXPECT_LT(gap(file), 1);
  }
  // Checks the order of gaps against that of the ranks: Elena is first and Anna second, so Elena
  // must be nearer to the plan. Carlo shares Anna's rank and so her gap.
  EXPECT_LT(gap("elena.lorvane"), gap("anna.lorvane"));
  EXPECT_EQ(gap("carlo.lorvane"), gap("anna.lorvane"));
  EXPECT_GE(gap("libera.lorvane"), 0) << "fixed demand: 12 days of it, as the best plan's";
  EXPECT_EQ(gap("scenario_a.lorvane"), -1);

  const std::string text = std::get<std::string>(ReadWholeFile(csv, kLargestGradedBytes));
  EXPECT_EQ(text, ClassTableCsv(files));
  // The three bytes are the UTF-8 byte order mark, which tells a spreadsheet how to read the
  // accented letters and the euro sign. Fields are parted by semicolons, which leaves the comma
  // free for decimals.
  EXPECT_TRUE(text.starts_with(
      "\xEF\xBB\xBF"
      "File;Studente;Classe;Tipo;Impronta;Giorni;Orizzonte;Rigiocabile;Errore;Tutor sbloccato;"
      "Giorni con suggerimento;Giorni automatici;Profitto (€);Tasso di servizio (%);"
      "Giorni di rottura di stock;Scarto dal piano migliore (%);Sotto il piano migliore (€);"
      "Posizione;Perché nessun profitto;Perché nessuno scarto;Perché nessuna posizione;"
      "Scarto dalla regola migliore (%);Perché nessuno scarto dalla regola\r\n"))
      << text;
  // One line for each file and one for the headings, 19 + 1 = 20. The last row ends with a line
  // break too, and no cell may hold one.
  EXPECT_EQ(std::ranges::count(text, '\n'), static_cast<long>(graded_->size() + 1));
  const FileGrade& elena = *Graded("elena.lorvane").grade;
  // The line break in front ties the name to the start of a row. The empty field between the two
  // "sì" is the error column: the file replays, has no error, and its tutor was unlocked.
  EXPECT_NE(text.find("\r\nelena.lorvane;Elena Neri;3A;partita;" + elena.fingerprint +
                      ";12;12;sì;;sì;2;9;" + FormatMoney(elena.profit) + ";"),
            std::string::npos)
      << text;
  // An unreadable file still fills out all 23 columns, most of them empty, so that its reasons
  // land under their own headings.
  EXPECT_NE(text.find("\r\nvuoto.lorvane;;;;;;;no;file vuoto;;;;;;;;;;file vuoto;file vuoto;"
                      "file vuoto;;file vuoto\r\n"),
            std::string::npos);
  // The table lies in the base folder, whose listing another test compares with the first one.
  // Left there, it would fail that test whenever the tests ran in another order.
  fs::remove(csv);
}

// Files that hung, flooded or were misnamed: each ends and is listed for what
// it is, beside the others, which are graded whole.
TEST(GradeFolderTest, EndlessFilesLinksAndOddNamesAreListedForWhatTheyAre) {
  const fs::path folder =
      fs::temp_directory_path() / ("lorvane-grade-odd-" + std::to_string(getpid()));
  const auto a = testing::ClassScenarioLines(11, kDays);
  testing::WriteFile(folder / "anna.lorvane",
                     testing::RunFileText(a, testing::Ordering("Anna Bianchi", "3A", 4), kDays));
  // Blanks, capitals and the class written "3a" differ from anna.lorvane, yet both files are taken
  // as the same student's, and only one of them counts.
  testing::WriteFile(folder / "bis.lorvane",
                     testing::RunFileText(a, testing::Ordering(" anna  BIANCHI ", "3a", 0), kDays));
  // Asks for a billion days, but the default scenario lasts 200, so the run ends there and is
  // graded as a good one.
  testing::WriteFile(folder / "auto.lorvane", "click conferma\nauto 1000000000\n");
  testing::WriteFile(folder / "lungo.lorvane",
                     "set Dati durata 2000000000\nclick conferma\nclick Automatico\n");
  // A cost of 0 makes the scenario's figures divide by zero, so it is not confirmed. The file
  // still counts as replaying: its commands are valid, and the reason tells what happened.
  testing::WriteFile(folder / "zero.lorvane", "set Dati C_pezzo 0\nclick conferma\nauto 5\n");
  // A lone byte E8 or E9 before a full stop is not valid UTF-8. Two such names show that each is
  // listed by its own byte, where a common replacement sign would make them look alike.
  testing::WriteFile(folder / "caff\xE8.lorvane", "bogus\n");
  testing::WriteFile(folder / "caff\xE9.lorvane", "bogus\n");
  // The target is relative, and so is looked up from the folder that holds the link. The copy is
  // listed but not graded again, or one run would count twice.
  fs::create_symlink("anna.lorvane", folder / "copia.lorvane");
  // A link to itself: following it has no end, and the system reports an error instead of a file.
  fs::create_symlink("giro.lorvane", folder / "giro.lorvane");
  // Opening a pipe for reading normally waits until someone writes to it, and nobody does here.
  // The grading has to see what kind of file it is before opening it, or this test would hang.
  ASSERT_EQ(::mkfifo((folder / "tubo.lorvane").c_str(), 0600), 0);
  // A limit of 1000 lies above the 200 days that auto.lorvane plays and below what lungo.lorvane
  // asks for, so it stops the second and leaves the first whole.
  const grading::ClassGrading grading =
      grading::GradeFolder(folder, {.best_plans = BestPlans::kSkipped, .day_limit = 1000});
  std::vector<std::string> lines;
  for (const GradedFile& graded : grading.files) lines.push_back(GradedFileJson(graded));
  const std::string csv = ClassTableCsv(grading.files);
  fs::remove_all(folder);

  // The names are given as shown to the reader: the doubled backslash stands for one real
  // backslash followed by xE8, four plain characters in place of the raw byte.
  static const struct {
    const char* file;  // as listed
    const char* error;
    bool replays;
  } kFiles[] = {
      {"anna.lorvane", "due file dello stesso studente: conta bis.lorvane", true},
      {"auto.lorvane", "", true},
      {"bis.lorvane", "due file dello stesso studente: conta questo", true},
      {"caff\\xE8.lorvane", "non rigiocabile: la riga 1 non è un comando («bogus»)", false},
      {"caff\\xE9.lorvane", "non rigiocabile: la riga 1 non è un comando («bogus»)", false},
      {"copia.lorvane", "lo stesso file di anna.lorvane", false},
      {"giro.lorvane", "collegamento circolare", false},
      {"lungo.lorvane", "non valutato: gioca più di 1000 giorni (alla riga 3)", false},
      {"tubo.lorvane", "non è un file regolare", false},
      {"zero.lorvane",
       "lo scenario non è stato confermato: divisione per zero nelle cifre dello scenario", true},
  };
  ASSERT_EQ(grading.files.size(), std::size(kFiles));
  for (std::size_t i = 0; i < std::size(kFiles); ++i) {
    const auto& c = kFiles[i];
    SCOPED_TRACE(c.file);
    const GradedFile& graded = grading.files[i];
    EXPECT_EQ(ShownName(graded.file), c.file);
    EXPECT_EQ(ReasonsText(graded.reasons), c.error);
    EXPECT_EQ(graded.grade && graded.grade->replays, c.replays);
    // The JSON line holds the shown name and not the raw bytes, with its backslash escaped once
    // more as JSON requires.
    EXPECT_TRUE(lines[i].starts_with(R"({"file":)" + JsonString(c.file))) << lines[i];
  }
  EXPECT_EQ(grading.files[1].grade->days, 200) << "the passes end at the horizon";
  // The table holds both odd names, so this fails if a raw byte of either gets through.
  EXPECT_TRUE(IsValidUtf8(csv));
}

// A class handed no demand: the best plan only pays for the initial stocks,
// a loss; each run's gap is no percentage, and the table says how far behind
// it the run fell, in euro, and why.
TEST(GradeFolderTest, AGapToABestPlanThatEarnsNothingIsInEuro) {
  const fs::path folder =
      fs::temp_directory_path() / ("lorvane-grade-no-gain-" + std::to_string(getpid()));
  // A ceiling of 0 leaves nothing to sell on any of the 6 days, so whatever a run orders only adds
  // to its costs.
  const auto nothing = testing::ClassScenarioLines(3, 6, 0);
  testing::WriteFile(folder / "a.lorvane",
                     testing::RunFileText(nothing, testing::Ordering("Ada", "3A", 0), 6));
  testing::WriteFile(folder / "b.lorvane",
                     testing::RunFileText(nothing, testing::Ordering("Bea", "3A", 5), 6));
  const grading::ClassGrading grading = grading::GradeFolder(folder, {});
  fs::remove_all(folder);
  ASSERT_EQ(grading.files.size(), 2u);
  for (const GradedFile& graded : grading.files) {
    SCOPED_TRACE(graded.file);
    // A percentage needs a profit above 0 to divide by. Without one the gap stays empty and says
    // why, while the distance in euro is still given and cannot be negative, since no run beats
    // the best plan.
    EXPECT_FALSE(graded.gap);
    ASSERT_TRUE(graded.behind_best);
    EXPECT_GE(graded.behind_best->count, 0);
    ASSERT_TRUE(graded.why_no_gap);
    const std::string line = GradedFileJson(graded);
    EXPECT_NE(line.find(R"("gap":null,"gap_reason":"nessuna percentuale: il piano migliore )"
                        R"(non guadagna più di 0 €","behind_best":)" +
                        JsonMoney(*graded.behind_best)),
              std::string::npos)
        << line;
    // The rule, tuned on no demand, never orders and pays for the same stocks.
    EXPECT_FALSE(graded.rule_gap);
    EXPECT_NE(line.find(R"("rule_gap":null,"rule_gap_reason":"nessuna percentuale: la regola )"
                        R"(migliore non guadagna più di 0 €")"),
              std::string::npos)
        << line;
  }
  // Ada orders 0 and Bea 5 for every shop each day, with no sales to either, so Bea must be
  // further behind.
  EXPECT_LT(grading.files[0].behind_best->count, grading.files[1].behind_best->count)
      << "the orders of b cost it more";
}

// A class of the default scenario, its demand fixed: every complete run is
// ranked and measured against the one best plan of that demand; handed out
// as 12 explicit demand lines instead, the same demand gives the same ranks
// and gaps. A run stopped on day 5 is set apart, measured against the best
// plan of its 5 days.
TEST(GradeFolderTest, RunsThatMeetTheSameDemandAreRankedHoweverTheyGotIt) {
  std::vector<std::vector<GradedFile>> classes;
  // One pass for each way of handing out the same demand. The results of both are kept in classes
  // and compared after the loop.
  for (const bool given : {false, true}) {
    SCOPED_TRACE(given ? "demand lines" : "fixed demand");
    const fs::path folder =
        fs::temp_directory_path() /
        ("lorvane-grade-fixed-" + std::to_string(given) + "-" + std::to_string(getpid()));
    const auto scenario = testing::FixedScenarioLines(kDays, given);
    // Ada, Bea and Cloe order 0, 6 and 12 for every shop each day, runs far enough apart to give
    // different profits at the two ends.
    int order = 0;
    for (const char* name : {"ada", "bea", "cloe"}) {
      testing::WriteFile(
          folder / (std::string(name) + ".lorvane"),
          testing::RunFileText(scenario, testing::Ordering(name, "3A", order), kDays));
      order += 6;
    }
    testing::WriteFile(folder / "dino.lorvane",
                       testing::RunFileText(scenario, testing::Ordering("dino", "3A", 6), 5));
    classes.push_back(grading::GradeFolder(folder, {}).files);
    fs::remove_all(folder);
    // Refers into classes, so it holds only until the next push_back, which may move the elements;
    // it is used within this pass alone.
    const std::vector<GradedFile>& files = classes.back();
    ASSERT_EQ(files.size(), 4u);
    for (const GradedFile& graded : files) {
      SCOPED_TRACE(graded.file);
      ASSERT_TRUE(graded.gap);
      EXPECT_GE(*graded.gap, 0);
      EXPECT_FALSE(graded.why_no_gap);
    }
    std::vector<int> ranks;
    // The first three files are the complete runs; dino.lorvane comes last by name and has no
    // rank.
    for (std::size_t i = 0; i < 3; ++i) ranks.push_back(files[i].rank.value_or(0));
    EXPECT_EQ(std::ranges::count(ranks, 0), 0) << "every complete run ranked";
    EXPECT_NE(ranks[0], ranks[2]);
    // The gap to the rule, one rule for the demand, orders the runs as their
    // profits do.
    for (const GradedFile& graded : files) ASSERT_TRUE(graded.rule_gap) << graded.file;
    // Both sides are true or false: Ada's gap is the smaller exactly when her profit is the
    // greater. The check holds whichever of the two did better.
    EXPECT_EQ(
        *files[0].rule_gap<*files[2].rule_gap, files[0].grade->profit> files[2].grade->profit);
    const GradedFile& dino = files[3];
    EXPECT_FALSE(dino.rank);
    EXPECT_EQ(ReasonText(*dino.why_no_rank), "incompleta (giorno 5 di 12)");
    // Dino orders 6 a day just as Bea does, but for 5 days. Their gaps differ because each is
    // measured over the days that were played.
    EXPECT_NE(*dino.gap, *files[1].gap) << "against the best plan of its own 5 days";
  }
  // Files have the same names in both classes, so the same index is the same student. Profits are
  // compared too, since equal gaps alone could hide two different demands.
  for (std::size_t i = 0; i < classes[0].size(); ++i) {
    SCOPED_TRACE(classes[0][i].file);
    EXPECT_EQ(classes[0][i].rank, classes[1][i].rank);
    EXPECT_EQ(classes[0][i].gap, classes[1][i].gap);
    EXPECT_EQ(classes[0][i].grade->profit, classes[1][i].grade->profit);
  }
}

// Runs whose demand was drawn for each of them alone share nothing to rank
// or measure by; two runs that met the very same draws do. Each empty figure
// of each file says why, in the JSON and the CSV alike.
TEST(GradeFolderTest, EveryEmptyFigureSaysWhy) {
  const fs::path folder =
      fs::temp_directory_path() / ("lorvane-grade-why-" + std::to_string(getpid()));
  // The seed decides the draws: a has 1, while b and c both have 2 and so meet the same demand.
  // That makes b and c a group that can be ranked, and leaves a alone.
  for (const auto& [name, seed] : {std::pair{"a", 1}, std::pair{"b", 2}, std::pair{"c", 2}}) {
    testing::WriteFile(folder / (std::string(name) + ".lorvane"),
                       "seed " + std::to_string(seed) + "\nselect Dati TipoVendite 1\n" +
                           "set Dati durata 6\nclick conferma\nauto 6\n");
  }
  // Empty as well as misnamed, and the reason given is the name: a file of another kind is refused
  // before its contents matter.
  testing::WriteFile(folder / "scenario.txt", "");
  // Confirmed but with no day played. It has a profit, that of the start, and yet nothing to rank
  // or to measure.
  testing::WriteFile(folder / "zero.lorvane", "set Dati durata 6\nclick conferma\n");
  const std::vector<GradedFile> files =
      grading::GradeFolder(folder, {.best_plans = BestPlans::kSkipped}).files;
  fs::remove_all(folder);
  static const struct {
    const char* file;
    const char* profit;  // why none, or "" when there is one
    const char* gap;
    const char* rank;
  } kFiles[] = {
      {"a.lorvane", "", "domanda diversa per ogni partita", "domanda diversa per ogni partita"},
      {"b.lorvane", "", "piano migliore non calcolato", ""},
      {"c.lorvane", "", "piano migliore non calcolato", ""},
      {"scenario.txt", "non è un file Lorvane", "non è un file Lorvane", "non è un file Lorvane"},
      {"zero.lorvane", "", "nessun giorno giocato", "nessun giorno giocato"},
  };
  ASSERT_EQ(files.size(), std::size(kFiles));
  const std::string csv = ClassTableCsv(files);
  for (std::size_t i = 0; i < std::size(kFiles); ++i) {
    const auto& c = kFiles[i];
    SCOPED_TRACE(c.file);
    const GradedFile& graded = files[i];
    // An absent reason becomes empty text, which lets the table use "" for a figure that is there.
    const auto why = [](const std::optional<GradingReason>& reason) {
      return reason ? ReasonText(*reason) : std::string();
    };
    EXPECT_EQ(why(graded.why_no_profit), c.profit);
    EXPECT_EQ(why(graded.why_no_gap), c.gap);
    EXPECT_EQ(why(graded.why_no_rank), c.rank);
    // Rank and reason exclude each other: a file has one or the other, not both and not neither.
    EXPECT_EQ(graded.rank.has_value(), std::string(c.rank).empty());
    const std::string line = GradedFileJson(graded);
    for (const auto& [key, reason] :
         {std::pair{"profit_reason", c.profit}, std::pair{"gap_reason", c.gap},
          std::pair{"rank_reason", c.rank}}) {
      // No reason is written as a bare null, not as an empty string, so the two cases need
      // different text here.
      const std::string expected = std::string(reason).empty() ? "null" : JsonString(reason);
      EXPECT_NE(line.find("\"" + std::string(key) + "\":" + expected), std::string::npos)
          << key << " in " << line;
    }
    // The line break before the name is found even for the first file, because the row of headings
    // comes ahead of it.
    const std::size_t row = csv.find("\r\n" + std::string(c.file) + ";");
    ASSERT_NE(row, std::string::npos);
    // Cuts out one row. The search for its end starts at row + 2, past the row's own leading line
    // break; from row itself it would find that same break and cut nothing. The reasons for gap
    // and rank are neighbouring columns, so b.lorvane must hold "piano migliore non calcolato;"
    // with nothing after it.
    EXPECT_NE(
        csv.substr(row, csv.find("\r\n", row + 2) - row).find(std::string(c.gap) + ";" + c.rank),
        std::string::npos)
        << "the CSV's columns of reasons";
  }
}

// Each wrong command line must end with the same status, print nothing as a result and give one
// line of error that points to the help.
TEST(GradeCommandLineTest, WrongCommandLinesGradeNothing) {
  static const struct {
    std::vector<const char*> args;
    const char* message;
  } kCases[] = {
      {{"lorvane-batch", "--grade"}, "--grade needs a FOLDER"},
      {{"lorvane-batch", "--grade", ".", "run.lorvane"}, "--grade takes no SCRIPT"},
      {{"lorvane-batch", "--grade", ".", "--best-plan", "p"}, "--grade takes no --best-plan"},
      {{"lorvane-batch", "--grade", ".", "--grade", "."}, "--grade is given twice"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.message);
    // New streams for each case, since text left from the case before would spoil the exact
    // comparison of the messages.
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunCommandLine(c.args, in, out, err), kMalformedScript);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(),
              "lorvane-batch: " + std::string(c.message) + " (see lorvane-batch --help)\n");
  }
  // Here the options are well formed and only the folder is missing, so the message names the path
  // and leaves out the pointer to the help.
  std::istringstream in;
  std::ostringstream out, err;
  EXPECT_EQ(RunCommandLine(std::vector<const char*>{"lorvane-batch", "--grade", "/nowhere/at/all"},
                           in, out, err),
            kMalformedScript);
  EXPECT_EQ(err.str(), "lorvane-batch: /nowhere/at/all is no folder\n");
}

}  // namespace
}  // namespace lorvane::batch
