// Lorvane files: a scenario kept with every text exactly as it stood, told
// apart from a run, and refused only for a text no line can hold.
#include "lorvane_file.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "memory_cell_store.h"
#include "script_player.h"
#include "test_run.h"

namespace lorvane {
namespace {

constexpr Window kScenario = Window::Dati;

// Playing back a scenario should raise no error box, so one fails the test; the other outputs are
// ignored.
class NoOutput : public ScriptOutput {
 public:
  void ErrorBox(const std::string& text) override { ADD_FAILURE() << text; }
  void Dump() override {}
  void History() override {}
  void Benchmark(Quantity) override {}
};

// On a problem the failure is recorded and an empty list returned, so the caller goes on. KindOf
// takes an empty list for a scenario, so a later check may still hold, but the test has already
// failed.
std::vector<ScriptCommand> Parsed(const std::string& text) {
  auto parsed = ParseScript(text);
  if (const auto* problem = std::get_if<ScriptProblem>(&parsed)) {
    ADD_FAILURE() << "line " << problem->line << ": " << problem->message;
    return {};
  }
  return std::get<std::vector<ScriptCommand>>(parsed);
}

// The path is the whole round trip: cells to lines, lines to file text, text to commands, and
// commands played into a fresh run. The texts are ones that parsing and formatting again would
// alter or refuse, such as "  120 " or "abc", or that hold a #, which begins a comment elsewhere
// in a script.
TEST(LorvaneFileTest, AScenarioComesBackWithEveryTextAsItStood) {
  MemoryCellStore saved;
  static const struct {
    const char* cell;
    const char* text;
  } kUnusual[] = {
      {"durata", "  120 "},
      {"R_pezzo", "99,95"},
      {"venditemax", "$A"},
      {"anno", "abc"},
      {"Pos_N1", ""},
      {"C_scorte_N2", "0,3e1"},
      {"TipoVendite", "Variabili"},
      {"moltiplicatore", "#"},
      {"riduzione", "1 # 2"},
  };
  saved.SetItemIndex(kScenario, "TipoVendite", 2);
  for (const auto& c : kUnusual) saved.SetText(kScenario, c.cell, c.text);

  const auto file = LorvaneFileText(FileKind::kScenario, ScenarioLines(saved), "15/12/2026 10:00");
  ASSERT_TRUE(std::holds_alternative<std::string>(file));
  const std::string& text = std::get<std::string>(file);
  EXPECT_TRUE(text.starts_with("# Lorvane ")) << text;
  const std::vector<ScriptCommand> commands = Parsed(text);
  EXPECT_EQ(commands.size(), 1u + 41u);
  EXPECT_EQ(KindOf(commands), FileKind::kScenario);

  TestRun test;
  MemoryCellStore& opened = test.cells();
  NoOutput output;
  for (const ScriptCommand& command : commands) PlayCommand(command, test.run(), output);
  // Every cell of the window is compared, so a cell left untouched must come back too.
  for (Cell cell : CellsOf(kScenario)) {
    SCOPED_TRACE(std::string(cell.name()));
    EXPECT_EQ(opened.GetText(cell), saved.GetText(cell));
  }
  EXPECT_EQ(opened.GetItemIndex(kScenario, "TipoVendite"), 2);
}

// Only set and select on the Dati window keep a script a scenario; one command of another sort, or
// one on another window, makes it a run. An empty script counts as a scenario.
TEST(LorvaneFileTest, AnythingButTypingIntoTheScenarioMakesARun) {
  static const struct {
    const char* script;
    FileKind kind;
  } kCases[] = {
      {"", FileKind::kScenario},
      {"# nothing\nset Dati durata 5\nselect Dati TipoVendite 1\n", FileKind::kScenario},
      {"set Dati durata 5\nclick conferma\n", FileKind::kRun},
      {"set MenuGEN ordine_N1 5\n", FileKind::kRun},
      {"seed 3\n", FileKind::kRun},
      {"select MenuGEN mag_N1 1\n", FileKind::kRun},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(KindOf(Parsed(c.script)), c.kind);
  }
}

// What the file made of `lines` would be, or why there is none.
std::variant<std::string, FileTextProblem> FileOf(const std::vector<std::string>& lines) {
  return LorvaneFileText(FileKind::kRun, lines, "oggi");
}

// A line feed is refused anywhere, a carriage return at the end of a text, where it would read as
// part of a CR LF line end. Inside a text it is kept.
TEST(LorvaneFileTest, ATextNoLineCanHoldIsNotSaved) {
  for (const char* text : {"12\n3", "12\r", "\n"}) {
    MemoryCellStore cells;
    cells.SetText(kScenario, "durata", text);
    EXPECT_EQ(std::get<FileTextProblem>(
                  LorvaneFileText(FileKind::kScenario, ScenarioLines(cells), "oggi")),
              FileTextProblem::kLineBreak);
  }
  EXPECT_TRUE(std::holds_alternative<std::string>(FileOf({"seed 1", "set MenuGEN ordine_N1 4\r5"})))
      << "a carriage return inside a text";
}

TEST(LorvaneFileTest, AFileThatCouldNotBeOpenedAgainIsNotMade) {
  // Each line holds 1 MiB of digits plus the command before them, so as many lines as the limit
  // has MiB go past it. With one line fewer, a whole MiB is left for the commands and the heading.
  const std::string long_text(1024 * 1024, '7');
  std::vector<std::string> lines;
  for (std::uintmax_t i = 0; i < kLargestScriptMiB; ++i)
    lines.push_back("set MenuGEN ordine_N1 " + long_text);
  EXPECT_EQ(std::get<FileTextProblem>(FileOf(lines)), FileTextProblem::kTooLarge);
  lines.pop_back();
  EXPECT_TRUE(std::holds_alternative<std::string>(FileOf(lines))) << "one line fewer fits";
}

// Names are trimmed and a line break inside one becomes a space, since a second line would no
// longer belong to the comment: "  Rossi\nMaria " is read back as "Rossi Maria".
TEST(LorvaneFileTest, TheStudentNamedInAFileComesBackOnOneLine) {
  const std::vector<std::string> lines = {"seed 1", "click calcolo"};
  const auto text = std::get<std::string>(LorvaneFileText(
      FileKind::kRun, lines, "oggi", {.name = "  Rossi\nMaria ", .group = "3B\r\n"}));
  EXPECT_EQ(StudentNamedIn(text), (Student{"Rossi Maria", "3B"}));
  EXPECT_EQ(Parsed(text).size(), lines.size()) << "the names are comments";

  // A byte-order mark and CR LF line ends must not end up in the names or hide the first comment.
  std::string crlf = "\xEF\xBB\xBF# Studente: Bianchi Luca\r\n# Classe: 4A\r\nseed 1\r\n";
  EXPECT_EQ(StudentNamedIn(crlf), (Student{"Bianchi Luca", "4A"}));
  EXPECT_EQ(StudentNamedIn("seed 1\n# Studente: dopo un comando\n"), Student{})
      << "only the comments before the first command name the student";
  // A file made without a student gives back an empty one.
  EXPECT_EQ(StudentNamedIn(std::get<std::string>(FileOf(lines))), Student{});
}

}  // namespace
}  // namespace lorvane
