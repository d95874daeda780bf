// The runner's interpreter and command line: what a script that is not a
// valid run gets (exit status, the one message on standard error, what was
// printed before it), and texts that reach the output unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "batch_host.h"
#include "command_line.h"
#include "json.h"
#include "script.h"
#include "script_runner.h"
#include "version.h"

namespace lorvane::batch {
namespace {

using namespace std::string_literals;

// What a run leaves behind, kept in three parts so that a test can tell a message on standard
// error from output and can require one of them to be empty.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Plays a script held in memory through RunScript, without going through the command line.
// Messages therefore come back as "line N: ..." with no program name in front, unlike those that
// PlayArgs collects.
Outcome Play(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  const int status = RunScript(in, out, err);
  return {status, out.str(), err.str()};
}

// Goes in by the command line. args[0] is the program name, as in main, and input takes the place
// of standard input, which is the script when no file is named. The vector holds bare pointers, so
// the strings behind them must live until the call returns.
Outcome PlayArgs(const std::vector<const char*>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunCommandLine(args, in, out, err);
  return {status, out.str(), err.str()};
}

// The text of one cell in the dump printed by `outcome`.
std::string DumpedText(const Outcome& outcome, const std::string& window, const std::string& cell) {
  // The name is searched for with its quotes and colon, so a name that is merely part of a longer
  // one does not match.
  const std::string key = JsonString(cell) + ":";
  // The inner search finds where the window's object opens and the outer one starts from there, so
  // a cell of the same name in an earlier window is passed over. An unknown window makes the inner
  // search return npos, the outer one then finds nothing either, and the result is the "<no ...>"
  // text, which shows up readably in a failed comparison.
  const size_t at = outcome.out.find(key, outcome.out.find(JsonString(window) + ":{"));
  if (at == std::string::npos) return "<no " + cell + ">";
  const size_t start = at + key.size();
  // Cuts from the opening quote to the closing one, both included: in "Ven_F":"320","... the
  // search stops at the quote before the comma, and adding 1 keeps it, giving "320" with its
  // quotes. An empty text comes back as two quotes. The text looked up must not itself hold a
  // quote followed by a comma, since the cut would end there.
  return outcome.out.substr(start, outcome.out.find("\",", start) + 1 - start);
}

// Each row is a script with one bad line. Some rows fix which complaint is made when several are
// near: index -1 fails as a number, while index 2 is a good number and fails as an item. A
// four-byte character is valid UTF-8 and is refused for its plane, whereas broken sequences are
// refused as UTF-8, even in a comment. The last row shows that comments and empty lines are
// accepted and still count towards the line number.
TEST(RunnerTest, MalformedLinesEndTheRunWithStatus2AndOneMessage) {
  static const struct {
    const char* title;
    // A std::string because the rows with a NUL byte are written as ""s literals; through a const
    // char* the script would end at that byte.
    std::string script;
    const char* message;
  } kCases[] = {
      {"unknown command", "dumpp\n", "line 1: unknown command: dumpp\n"},
      {"unknown window", "set Main giorno 1\n", "line 1: unknown window: Main\n"},
      {"unknown cell", "set MenuGEN Giorno 1\n", "line 1: unknown cell: Giorno\n"},
      {"unknown control", "click Calcolo\n", "line 1: unknown control: Calcolo\n"},
      {"no key handler", "key Nuova a\n", "line 1: no key handler on control: Nuova\n"},
      {"not a choice box", "select Dati durata 0\n", "line 1: unknown choice box: durata\n"},
      {"missing control", "click\n", "line 1: missing control\n"},
      {"missing cell", "set Dati\n", "line 1: missing cell\n"},
      {"missing item index", "select MenuGEN mag_N1\n", "line 1: missing item index\n"},
      {"missing character", "key calcolo\n", "line 1: missing character\n"},
      {"missing seed", "seed\n", "line 1: missing seed\n"},
      {"index out of range", "select MenuGEN mag_N1 2\n", "line 1: mag_N1 has no item 2\n"},
      {"negative index", "select Dati TipoVendite -1\n",
       "line 1: not a number from 0 to 4294967295: -1\n"},
      {"seed too large", "seed 4294967296\n",
       "line 1: not a number from 0 to 4294967295: 4294967296\n"},
      {"clock with a sign", "clock +5\n", "line 1: not a number from 0 to 4294967295: +5\n"},
      {"clocks without a reading", "clocks\n", "line 1: missing clock reading\n"},
      {"clocks with a trailing blank", "clocks 1 2 \n", "line 1: extra blank\n"},
      {"clocks with a word", "clocks 1 x\n", "line 1: not a number from 0 to 4294967295: x\n"},
      {"auto without days", "auto\n", "line 1: missing number of days\n"},
      {"demand of three shops", "demand 1 2 3\n", "line 1: missing demand\n"},
      {"demand of five shops", "demand 1 2 3 4 5\n", "line 1: unexpected text: 5\n"},
      {"demand not a number", "demand 1 2 x 4\n",
       "line 1: not a number from -2147483648 to 2147483647: x\n"},
      {"auto of a negative number", "auto -3\n", "line 1: not a number from 0 to 4294967295: -3\n"},
      {"extra word", "click calcolo now\n", "line 1: unexpected text: now\n"},
      {"trailing blank after dump", "dump \n", "line 1: extra blank\n"},
      {"trailing blank after click", "click calcolo \n", "line 1: extra blank\n"},
      {"trailing blank after select", "select MenuGEN mag_N1 1 \n", "line 1: extra blank\n"},
      {"trailing blank after seed", "seed 1 \n", "line 1: extra blank\n"},
      {"trailing blank after key", "key calcolo a \n", "line 1: extra blank\n"},
      {"two blanks between words", "click  calcolo\n", "line 1: extra blank\n"},
      {"blank before the command", " dump\n", "line 1: extra blank\n"},
      {"blank line of one space", " \n", "line 1: extra blank\n"},
      {"key of two characters", "key calcolo ab\n",
       "line 1: not one character of the basic multilingual plane: ab\n"},
      {"key outside the basic plane", "key calcolo \xF0\x9F\x98\x80\n",
       "line 1: not one character of the basic multilingual plane: \xF0\x9F\x98\x80\n"},
      {"key of an overlong slash", "key calcolo \xC0\xAF\n", "line 1: not valid UTF-8\n"},
      {"key of an encoded surrogate", "key calcolo \xED\xA0\x80\n", "line 1: not valid UTF-8\n"},
      {"key of a byte FF", "key calcolo \xFF\n", "line 1: not valid UTF-8\n"},
      {"set text not UTF-8", "set MenuGEN ordine_N1 1\xE9\n", "line 1: not valid UTF-8\n"},
      {"sequence cut short", "set MenuGEN ordine_N1 \xE2\x82\n", "line 1: not valid UTF-8\n"},
      {"above U+10FFFF", "set MenuGEN ordine_N1 \xF4\x90\x80\x80\n", "line 1: not valid UTF-8\n"},
      {"comment not UTF-8", "# caf\xE9\n", "line 1: not valid UTF-8\n"},
      {"NUL byte in a control name", "click calcolo\0\n"s,
       "line 1: unknown control: calcolo\\u0000\n"},
      {"NUL byte in a command", "du\0mp\n"s, "line 1: unknown command: du\\u0000mp\n"},
      {"on a later line", "# fine\n\ndump\nclick Automatic\n",
       "line 4: unknown control: Automatic\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.title);
    const Outcome outcome = Play(c.script);
    EXPECT_EQ(outcome.status, kMalformedScript);
    // The whole of standard error is compared, so a second message or a missing newline fails the
    // row too.
    EXPECT_EQ(outcome.err, c.message);
  }
}

TEST(RunnerTest, AScriptWithAMalformedLineIsNotPlayedAtAll) {
  const Outcome outcome = Play("set Dati durata 0\nclick calcolo\nclick calcolo \ndump\n");
  EXPECT_EQ(outcome.status, kMalformedScript);
  EXPECT_EQ(outcome.out, "") << "the script is checked whole before any of it is played";
  EXPECT_EQ(outcome.err, "line 3: extra blank\n");
}

// One space ends the cell name and whatever follows is the text, so two spaces before 12 give a
// text of one blank and 12. This is the exception to the rule tested above, where a blank too many
// makes other commands malformed.
TEST(RunnerTest, SetTakesTheWholeRestOfTheLineBlanksIncluded) {
  static const struct {
    const char* title;
    // Holds the line without its end, which the loop adds. In the row ending in \r the script thus
    // has a CR LF line end, and the CR must not reach the cell.
    std::string line;
    std::string text;  // as dumped: a JSON string
  } kCases[] = {
      {"trailing blanks", "set MenuGEN ordine_N1 12  ", "\"12  \""},
      {"leading blank", "set MenuGEN ordine_N1  12", "\" 12\""},
      {"empty after the space", "set MenuGEN ordine_N1 ", "\"\""},
      {"no space after the name", "set MenuGEN ordine_N1", "\"\""},
      {"carriage return ends the line", "set MenuGEN ordine_N1 7\r", "\"7\""},
      {"UTF-8 kept", "set MenuGEN ordine_N1 caff\xC3\xA8", "\"caff\xC3\xA8\""},
      {"NUL byte escaped", "set MenuGEN ordine_N1 1\0."s, "\"1\\u0000.\""},
      {"control characters escaped", "set MenuGEN ordine_N1 \t\x01\x1F\"\\",
       "\"\\t\\u0001\\u001f\\\"\\\\\""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.title);
    const Outcome outcome = Play(c.line + "\ndump\n");
    // A refused script prints no dump, so looking for the cell afterwards would only hide the real
    // message. ASSERT leaves the test at the first such row.
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(DumpedText(outcome, "MenuGEN", "ordine_N1"), c.text);
  }
}

TEST(JsonStringTest, EscapesQuotesBackslashesAndEveryControlCharacter) {
  static const struct {
    // Must carry its own length: the row with a lone NUL would be an empty text as a const char*.
    std::string text;
    const char* json;
  } kCases[] = {
      {"", "\"\""},
      {"12,5", "\"12,5\""},
      {"a\"b\\c", "\"a\\\"b\\\\c\""},
      {"\n\r\t", "\"\\n\\r\\t\""},
      {"\0"s, "\"\\u0000\""},
      {"\x01\x08\x0B\x0C\x1F", "\"\\u0001\\u0008\\u000b\\u000c\\u001f\""},
      {"\x7F \xC3\xA8 \xE2\x82\xAC", "\"\x7F \xC3\xA8 \xE2\x82\xAC\""},  // as they are
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(JsonString(c.text), c.json);
  }
}

// The NUL has to survive the set command, the engine's error text and the JSON output; lost at one
// of these steps, the box would quote a shorter text.
TEST(RunnerTest, TheErrorBoxQuotesTheWholeCellTextNulBytesIncluded) {
  const Outcome outcome = Play("set MenuGEN ordine_N1 1\0.5\nclick calcolo\n"s);
  // An error box is part of a normal run: it goes to standard output and the exit status stays 0.
  // Status 2 is for scripts that are refused.
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.out,
            "{\"box\":\"error\",\"text\":\"''1\\u0000.5'' is not a valid integer value.\"}\n");
}

TEST(RunnerTest, ScriptsThatCannotBeReadEndWithStatus2) {
  // The two cases can fail at different points: a missing file cannot be opened, whereas on Linux
  // a directory may open as a stream and fail when it is read. A check of the opening alone would
  // take the directory for an empty script.
  const std::filesystem::path directory = std::filesystem::temp_directory_path();
  const std::string missing = (directory / "lorvane-no-such-script.lvb").string();
  const std::string as_directory = directory.string();
  static const struct {
    const char* title;
    std::vector<const char*> args;
    std::string message;
  } kCases[] = {
      {"a directory",
       {"lorvane-batch", as_directory.c_str()},
       "lorvane-batch: cannot read " + as_directory + "\n"},
      {"a missing file",
       {"lorvane-batch", missing.c_str()},
       "lorvane-batch: cannot read " + missing + "\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.title);
    const Outcome outcome = PlayArgs(c.args);
    EXPECT_EQ(outcome.status, kMalformedScript);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, c.message);
  }
}

// A script file and a place for the CSV in a directory of the test's own.
class ScriptFileTest : public ::testing::Test {
 protected:
  // The test's name keeps tests of this fixture apart when they run in parallel processes, even
  // with the same seed. A directory left by an interrupted run is no obstacle, since
  // create_directories accepts one that exists.
  ScriptFileTest() {
    directory_ =
        std::filesystem::temp_directory_path() /
        ("lorvane-csv-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(directory_);
  }
  // Takes away whatever the test put there. A symbolic link is removed itself and not followed.
  ~ScriptFileTest() override { std::filesystem::remove_all(directory_); }

  // The file name is fixed, so a second call in one test replaces the first script and both
  // returned paths then name the new text. Play one script before writing the next.
  std::string Script(const std::string& text) {
    const std::string path = (directory_ / "run.lvb").string();
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete before its path is handed out. Binary mode keeps the bytes as given.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Gives the path and creates nothing, so that tests can check whether the runner wrote the file.
  std::string Csv() const { return (directory_ / "history.csv").string(); }

  std::filesystem::path directory_;
};

TEST_F(ScriptFileTest, NoSourceLargerThanTheLimitIsPlayedWhateverItIs) {
  // Six bytes over the limit: a comment line of exactly kLargestScriptBytes, then a newline and
  // "dump" with its own. The script is otherwise valid, so a reader that ignored the limit would
  // print a dump. /dev/zero has no end and no useful size, so there reading has to stop by
  // counting what has arrived.
  const std::string too_large = std::string(kLargestScriptBytes, '#') + "\ndump\n";
  const std::string file = Script(too_large);
  static const struct {
    const char* title;
    std::vector<const char*> args;
    std::string input;
    std::string source;
  } kCases[] = {
      {"a file", {"lorvane-batch", file.c_str()}, "", file},
      {"a device that never ends", {"lorvane-batch", "/dev/zero"}, "", "/dev/zero"},
      {"standard input", {"lorvane-batch"}, too_large, "standard input"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.title);
    const Outcome outcome = PlayArgs(c.args, c.input);
    EXPECT_EQ(outcome.status, kMalformedScript);
    EXPECT_EQ(outcome.out, "") << "nothing is played";
    EXPECT_EQ(outcome.err, "lorvane-batch: " + c.source + " is larger than 64 MiB\n");
  }
  // The largest script is played.
  const Outcome largest =
      PlayArgs({"lorvane-batch"}, too_large.substr(too_large.size() - kLargestScriptBytes));
  // Dropping the first six # signs left exactly kLargestScriptBytes with the dump still at the
  // end, so this pins the limit as inclusive.
  EXPECT_EQ(largest.status, 0) << largest.err;
}

TEST(RunnerTest, AByteOrderMarkOpeningTheScriptIsNoCommand) {
  // The mark is a literal of its own because a hex escape takes in as many hex digits as follow:
  // joined to "click", \xBF would swallow the c. Where G or S comes next, as in the CSV tests, no
  // split is needed.
  const Outcome outcome = Play(
      "\xEF\xBB\xBF"
      "click conferma\ndump\n");
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  // A figure from the dump is checked as well as the status, so the lines after the mark must
  // really have been played.
  EXPECT_EQ(DumpedText(outcome, "MenuGEN", "Ven_F"), "\"320\"");
}

TEST_F(ScriptFileTest, TheHistoryIsWrittenWhenTheScriptEnds) {
  const std::string script = Script("click conferma\nclick calcolo\nclick calcolo\ndump\n");
  const std::string csv = Csv();
  const Outcome outcome = PlayArgs({"lorvane-batch", "--csv", csv.c_str(), script.c_str()});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  std::ifstream file(csv, std::ios::binary);
  // The extra parentheses around the first iterator are needed: without them the line would
  // declare a function instead of a string. Reading in binary keeps the byte order mark and the
  // line ends for the checks below.
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBFGiorno;")) << bytes.substr(0, 40);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 1 + 3) << "the header and days 0 to 2";
  const std::string revenue = DumpedText(outcome, "MenuGEN", "Ric_TN");  // "3200", quoted
  std::string field = ";";  // appended piecewise: GCC 12 warns falsely on ";" + string
  // Takes the text without its quotes: from "3200", six characters long, four are copied starting
  // at index 1, making ;3200; with the separators. Both separators are needed so that a longer
  // number such as 13200 does not count as a match.
  field.append(revenue, 1, revenue.size() - 2).append(";");
  EXPECT_NE(bytes.find(field), std::string::npos) << field;
  EXPECT_FALSE(std::filesystem::exists(csv + ".part0"));
}

// The two opening comments are read for the name and the class. They come out twice: as a JSON
// object ahead of all other output, and as a row above the column headings in the CSV.
TEST_F(ScriptFileTest, TheStudentASavedRunNamesHeadsTheHistory) {
  const std::string script =
      Script("# Studente: Bianchi Luca\n# Classe: 4A\nclick conferma\nclick calcolo\n");
  const std::string csv = Csv();
  const Outcome outcome = PlayArgs({"lorvane-batch", "--csv", csv.c_str(), script.c_str()});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_TRUE(outcome.out.starts_with(R"({"student":{"name":"Bianchi Luca","class":"4A"}})"))
      << outcome.out;
  std::ifstream file(csv, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBFStudente;Bianchi Luca;Classe;4A\r\nGiorno;"))
      << bytes.substr(0, 60);
}

// In English the boxes' texts and the CSV's headings change, and nothing
// else: the JSON keys, the cell names and every figure stay as they are.
TEST_F(ScriptFileTest, InEnglishOnlyTheBoxesAndTheHeadingsChange) {
  // The order x brings up the error box, whose text is the same in both languages. With the order
  // back at 0 the next two clicks go through, and with durata at 2 they are enough to reach the
  // closing box, the one text expected to differ.
  const std::string script = Script(
      "# Studente: Bianchi Luca\nset Dati durata 2\nclick conferma\nset MenuGEN ordine_N1 x\n"
      "click calcolo\nset MenuGEN ordine_N1 0\nclick calcolo\nclick calcolo\ndump\nhistory\n");
  const std::string italian_csv = Csv();
  const std::string english_csv = (directory_ / "english.csv").string();
  const Outcome italian =
      PlayArgs({"lorvane-batch", "--language", "it", "--csv", italian_csv.c_str(), script.c_str()});
  const Outcome english =
      PlayArgs({"lorvane-batch", "--language", "en", "--csv", english_csv.c_str(), script.c_str()});
  ASSERT_EQ(italian.status, 0) << italian.err;
  ASSERT_EQ(english.status, 0) << english.err;
  const std::string italian_box = R"({"box":"info","text":"Simulazione Terminata"})";
  const std::string english_box = R"({"box":"info","text":"Simulation ended"})";
  // Must stop the test when the box is missing: expected.replace would otherwise be given npos and
  // throw.
  ASSERT_NE(italian.out.find(italian_box), std::string::npos) << italian.out;
  std::string expected = italian.out;
  // The English output is expected to be the Italian one with this single box exchanged, so a
  // difference in a key, a cell name or a figure fails the comparison without being listed here.
  expected.replace(expected.find(italian_box), italian_box.size(), english_box);
  EXPECT_EQ(english.out, expected);
  EXPECT_NE(english.out.find(R"({"box":"error","text":"''x'' is not a valid integer value."})"),
            std::string::npos);
  // Also run without --csv, so it shows as well that writing the file changes nothing on standard
  // output.
  EXPECT_EQ(PlayArgs({"lorvane-batch", script.c_str()}).out, italian.out) << "Italian by default";

  std::ifstream italian_file(italian_csv, std::ios::binary);
  std::ifstream english_file(english_csv, std::ios::binary);
  std::string italian_line, english_line;
  // Reads the first two lines, the student's row and the column headings, and leaves the stream at
  // the first row of figures for the loop further down. The script names no class, yet the row
  // keeps the label for it.
  for (const char* heading :
       {"\xEF\xBB\xBFStudente;Bianchi Luca;Classe;", "Giorno;Scorta Negozio 1 (pezzi);"}) {
    std::getline(italian_file, italian_line);
    EXPECT_TRUE(italian_line.starts_with(heading)) << italian_line;
  }
  for (const char* heading :
       {"\xEF\xBB\xBFStudent;Bianchi Luca;Class;", "Day;Stock Shop 1 (units);"}) {
    std::getline(english_file, english_line);
    EXPECT_TRUE(english_line.starts_with(heading)) << english_line;
  }
  while (std::getline(italian_file, italian_line)) {
    // Fails if the English file has fewer rows; the check after the loop fails if it has more.
    ASSERT_TRUE(std::getline(english_file, english_line));
    EXPECT_EQ(english_line, italian_line) << "the figures: no shop sold out";
  }
  EXPECT_FALSE(std::getline(english_file, english_line));
}

// Three refusals that share one status: a script with a bad second line, a file in a folder that
// does not exist, and a path that is itself a folder. In the last two the script is good and the
// message ends with the system's own reason.
TEST_F(ScriptFileTest, NoFileIsWrittenForAMalformedScriptOrWhereNoneCanBe) {
  const std::string csv = Csv();
  const std::string malformed = Script("click conferma\nclick\n");
  Outcome outcome = PlayArgs({"lorvane-batch", "--csv", csv.c_str(), malformed.c_str()});
  EXPECT_EQ(outcome.status, kMalformedScript);
  EXPECT_FALSE(std::filesystem::exists(csv));

  // Overwrites the malformed script, which has been played by now.
  const std::string good = Script("click conferma\n");
  const std::string nowhere = (directory_ / "missing" / "history.csv").string();
  outcome = PlayArgs({"lorvane-batch", "--csv", nowhere.c_str(), good.c_str()});
  EXPECT_EQ(outcome.status, kMalformedScript);
  EXPECT_EQ(outcome.err,
            "lorvane-batch: cannot write " + nowhere + ": No such file or directory\n");

  // The trailing slash makes the path name the test's own directory, which exists, so the reason
  // differs from the one above.
  const std::string folder = directory_.string() + "/";
  const std::string a_day = Script("click conferma\nclick calcolo\n");
  outcome = PlayArgs({"lorvane-batch", "--best-plan", folder.c_str(), a_day.c_str()});
  EXPECT_EQ(outcome.status, kMalformedScript);
  EXPECT_EQ(outcome.err, "lorvane-batch: cannot write " + folder + ": Is a directory\n");
}

// Both written, the second would replace the first: one file named twice,
// whatever the names, is a wrong command line, and nothing is played.
TEST_F(ScriptFileTest, TheHistoryAndTheBestPlanCannotGoToOneFile) {
  const std::string csv = Csv();
  const std::string script = Script("click conferma\nclick calcolo\n");
  const std::string link = (directory_ / "link.csv").string();
  // The link points at a file that does not exist yet, and neither does the folder "sub" below.
  // The two names must therefore be recognised as one without relying on files being there to
  // compare.
  std::filesystem::create_symlink(csv, link);
  const std::string roundabout = (directory_ / "sub" / ".." / "history.csv").string();
  for (const std::string& other : {csv, link, roundabout}) {
    SCOPED_TRACE(other);
    const Outcome outcome = PlayArgs(
        {"lorvane-batch", "--csv", csv.c_str(), "--best-plan", other.c_str(), script.c_str()});
    EXPECT_EQ(outcome.status, kMalformedScript);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err,
              "lorvane-batch: --csv and --best-plan name the same file "
              "(see lorvane-batch --help)\n");
    // Finding out that the names agree must not create the file; if it did, the later rounds would
    // also start from a different state.
    EXPECT_FALSE(std::filesystem::exists(csv));
  }
}

// However many passes a line asks for, they end at the horizon with the one
// box an automatic run shows there.
TEST(RunnerTest, AutomaticPassesEndAtTheHorizon) {
  // Both counts are far beyond the horizon, and the second is the largest the command accepts. The
  // second line starts with the run already at its end and still shows the box once.
  const Outcome outcome = Play("click conferma\nauto 1000000000\nauto 4294967295\ndump\n");
  EXPECT_EQ(outcome.status, 0);
  const std::string box = R"({"box":"info","text":"Simulazione Terminata"})";
  EXPECT_TRUE(outcome.out.starts_with(box + "\n" + box + "\n{")) << outcome.out.substr(0, 200);
  // The search starts just after the two boxes and their newlines, at the brace that opens the
  // dump, so a third box would be found wherever it stood.
  EXPECT_EQ(outcome.out.find(box, 2 * box.size() + 2), std::string::npos);
  EXPECT_EQ(DumpedText(outcome, "MenuGEN", "giorno"), "\"200\"");
}

// Several rows hold two faults and fix which is reported: an unknown option comes before the
// complaint that --help stands alone, and with --version and --help together the message names
// --help. A lone "-" is an unknown option, not a name for standard input.
TEST(CommandLineTest, AWrongCommandLineGetsOneLineAndStatus2) {
  static const struct {
    std::vector<const char*> args;
    const char* message;
  } kCases[] = {
      {{"lorvane-batch", "--csv"},
       "lorvane-batch: --csv needs a FILE (see lorvane-batch --help)\n"},
      {{"lorvane-batch", "--csv", "a.csv", "--csv", "b.csv"},
       "lorvane-batch: --csv is given twice (see lorvane-batch --help)\n"},
      {{"lorvane-batch", "--json"},
       "lorvane-batch: unknown option: --json (see lorvane-batch --help)\n"},
      {{"lorvane-batch", "-"}, "lorvane-batch: unknown option: - (see lorvane-batch --help)\n"},
      {{"lorvane-batch", "-h"}, "lorvane-batch: unknown option: -h (see lorvane-batch --help)\n"},
      {{"lorvane-batch", "--help", "--bogus"},
       "lorvane-batch: unknown option: --bogus (see lorvane-batch --help)\n"},
      {{"lorvane-batch", "a.lvb", "b.lvb"},
       "lorvane-batch: only one SCRIPT can be played (see lorvane-batch --help)\n"},
      {{"lorvane-batch", "--help", "x"},
       "lorvane-batch: --help takes nothing else (see lorvane-batch --help)\n"},
      {{"lorvane-batch", "--version", "--help"},
       "lorvane-batch: --help takes nothing else (see lorvane-batch --help)\n"},
      {{"lorvane-batch", "--csv", "a.csv", "--version"},
       "lorvane-batch: --version takes nothing else (see lorvane-batch --help)\n"},
      {{"lorvane-batch", "--language"},
       "lorvane-batch: --language needs it or en (see lorvane-batch --help)\n"},
      {{"lorvane-batch", "--language", "fr"},
       "lorvane-batch: unknown language: fr, not it or en (see lorvane-batch --help)\n"},
      {{"lorvane-batch", "--language", "en", "--language", "it"},
       "lorvane-batch: --language is given twice (see lorvane-batch --help)\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.message);
    // A playable script waits on standard input, so a command line wrongly let through would show
    // itself by a dump.
    const Outcome outcome = PlayArgs(c.args, "dump\n");
    EXPECT_EQ(outcome.status, kMalformedScript);
    EXPECT_EQ(outcome.out, "") << "nothing is played";
    EXPECT_EQ(outcome.err, c.message);
  }
}

// The version is compared whole, built from kVersion so that a new number needs no change here.
// The help is checked by its first line and by the parts it must mention, which leaves its wording
// free.
TEST(CommandLineTest, HelpAndVersionAnswerOnStandardOutputAndPlayNothing) {
  const std::string version = "lorvane-batch " + std::string(kVersion) + "\n";
  static const struct {
    std::vector<const char*> args;
    bool help;  // else the version
  } kCases[] = {
      {{"lorvane-batch", "--help"}, true},
      {{"lorvane-batch", "--version"}, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args[1]);
    const Outcome outcome = PlayArgs(c.args, "dump\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    if (!c.help) {
      EXPECT_EQ(outcome.out, version);
      continue;
    }
    EXPECT_TRUE(outcome.out.starts_with(
        "Usage: lorvane-batch [--language it|en] [--csv FILE] [--best-plan FILE]\n"))
        << outcome.out;
    // The status numbers are searched for with the line start and indentation before them, since a
    // bare digit could match anywhere in the text.
    for (const char* part : {"--csv FILE",
                             "--best-plan FILE",
                             "--grade FOLDER",
                             "Grading:",
                             "fingerprint",
                             "benchmark",
                             "--help",
                             "--version",
                             "set WINDOW NAME TEXT",
                             "select WINDOW NAME INDEX",
                             "click CONTROL",
                             "key CONTROL CHAR",
                             "seed N",
                             "clock N",
                             "clocks N...",
                             "auto N",
                             "dump",
                             "history",
                             "Exit status:\n  0 ",
                             "\n  1 ",
                             "\n  2 "}) {
      EXPECT_NE(outcome.out.find(part), std::string::npos) << part;
    }
  }
  // This is the name that rows of the test above pass to --csv; being relative, it would turn up
  // in the working directory.
  EXPECT_FALSE(std::filesystem::exists("a.csv"));
}

// A host whose message pump fails as no engine error does: a fault of the
// runner.
class FaultyHost : public BatchHost {
 public:
  using BatchHost::BatchHost;
  // Throws a standard exception, so the runner has to handle it apart from the engine errors it
  // shows in a box.
  void PumpMessages() override { throw std::logic_error("no pump"); }
};

TEST(RunnerTest, AFaultThatIsNoEngineErrorEndsTheRunNamingTheLine) {
  std::istringstream in("click conferma\n# the automatic run\nclick Automatico\ndump\n");
  std::ostringstream out, err;
  FaultyHost host(out);
  ScriptRunner runner(out, host);
  // This overload takes a runner already built, which is how the faulty host gets in. The status
  // differs from that of a malformed script, because the script itself is good.
  EXPECT_EQ(RunScript(runner, in, err), kInternalFault);
  EXPECT_EQ(err.str(), "line 3: internal fault: no pump\n");
  EXPECT_EQ(out.str(), "") << "the dump after the fault never runs";
}

}  // namespace
}  // namespace lorvane::batch
