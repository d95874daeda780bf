// Saved files of a class, made as the windows make them: a scenario handed to
// a whole class with its demand, and runs started from it, recorded action by
// action and saved as run files; and a class folder with good runs of two
// scenarios and bad files of every kind. For the grading's tests, in the
// runner and in the windows, and its benchmark.
#ifndef LORVANE_TESTS_SUPPORT_CLASS_FOLDER_H_
#define LORVANE_TESTS_SUPPORT_CLASS_FOLDER_H_

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "chain_cells.h"
#include "class_demand.h"
#include "class_grading.h"
#include "in_memory_run.h"
#include "lorvane_file.h"
#include "memory_cell_store.h"
#include "script.h"
#include "script_player.h"
#include "simulation.h"
#include "unseen_host.h"

namespace lorvane::testing {

// The lines of a class scenario: the default scenario over `days` days with
// demand "variabili" up to `ceiling`, its demand drawn from `seed`.
inline std::vector<std::string> ClassScenarioLines(uint32_t seed, int days, int ceiling = 10) {
  MemoryCellStore cells;
  cells.SetText(Window::Dati, "TipoVendite", "variabili");
  cells.SetText(Window::Dati, "durata", std::to_string(days));
  cells.SetText(Window::Dati, "venditemax", std::to_string(ceiling));
  const auto demand = DrawClassDemand(cells, seed);
  return ScenarioLines(cells, std::get<std::vector<ShopDemands>>(demand));
}

// The lines of the default scenario over `days` days with fixed demand (the
// ceiling every day): every run meets the same demand by construction; with
// `given`, its demand also handed out day by day, as explicit demand lines.
inline std::vector<std::string> FixedScenarioLines(int days, bool given = false) {
  MemoryCellStore cells;
  cells.SetText(Window::Dati, "durata", std::to_string(days));
  const Quantity ceiling = 4;
  const std::vector<ShopDemands> demand(given ? days : 0, {ceiling, ceiling, ceiling, ceiling});
  return ScenarioLines(cells, demand);
}

// What a student does in a run: the order typed for every shop each day (0:
// none), the tutor unlocked, a suggestion asked (S on calcolo) on some days,
// and the automatic run (A on calcolo) from a day on.
struct StudentPlay {
  Student student;
  Quantity order = 0;
  bool unlock = false;
  std::vector<int> suggest_on;
  int automatic_from = 0;  // 0: never
};

inline std::string FileText(FileKind kind, const std::vector<std::string>& lines,
                            const Student& student = {}) {
  return std::get<std::string>(LorvaneFileText(kind, lines, {}, student));
}

// The play of a student who types `order` for every shop each day.
inline StudentPlay Ordering(const std::string& name, const std::string& group, Quantity order) {
  StudentPlay play;
  play.student = {name, group};
  play.order = order;
  return play;
}

// The run file of `play` on the scenario of `scenario_lines`: the scenario
// opened, then confirmed and played for `days` days.
inline std::string RunFileText(const std::vector<std::string>& scenario_lines,
                               const StudentPlay& play, int days) {
  UnseenHost host;
  Simulation run(InMemoryParts(), host, Simulation::Recorded::kYes);
  run.Start();
  run.FirstActivation();
  run.FixClock(0);
  std::string scenario;
  for (const std::string& line : scenario_lines) scenario += line + "\n";
  SilentOutput silent;
  const auto commands = ParseScript(scenario);
  for (const ScriptCommand& command : std::get<std::vector<ScriptCommand>>(commands)) {
    PlayCommand(command, run, silent);
  }
  if (play.unlock) run.Type("conferma", u'T');
  run.Click("conferma");
  for (int day = 1; day <= days; ++day) {
    if (day == play.automatic_from) {
      run.Type("calcolo", u'A');
      break;
    }
    for (int asked : play.suggest_on) {
      if (asked == day) run.Type("calcolo", u's');
    }
    for (std::size_t k = 0; k < kShopCount; ++k) {
      run.cells().SetText(ShopSite(k).order, std::to_string(play.order));
    }
    run.Click("calcolo");
  }
  return FileText(FileKind::kRun, run.RecordedLines(), play.student);
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// How many days the runs of the class folder play.
inline constexpr int kClassFolderDays = 12;

// `text` with `line` put before its line `number` (1-based).
inline std::string Inserted(const std::string& text, int number, const std::string& line) {
  std::size_t at = 0;
  for (int n = 1; n < number; ++n) at = text.find('\n', at) + 1;
  return text.substr(0, at) + line + "\n" + text.substr(at);
}

// Anna's run file naming `name` instead.
inline std::string Renamed(std::string text, const std::string& name) {
  return text.replace(text.find("Anna Bianchi"), 12, name);
}

// Makes `base`/classe, a class folder: runs of scenario A (one with the
// tutor, two alike, two of one student), a run of scenario B in a
// sub-folder, a run of a scenario the folder does not hold, a run with no
// demand handed out, and bad files of every kind; and `base`/altrove.lorvane,
// outside it, which a link of the folder points to. Returns the folder.
inline std::filesystem::path MakeClassFolder(const std::filesystem::path& base) {
  namespace fs = std::filesystem;
  constexpr int kDays = kClassFolderDays;
  const fs::path f = base / "classe";
  const auto a = ClassScenarioLines(11, kDays);
  const auto b = ClassScenarioLines(22, kDays);
  const std::string anna = RunFileText(a, Ordering("Anna Bianchi", "3A", 0), kDays);
  StudentPlay elena = Ordering("Elena Neri", "3A", 0);
  elena.unlock = true;
  elena.suggest_on = {1, 1, 2};
  elena.automatic_from = 4;
  WriteFile(f / "scenario_a.lorvane", FileText(FileKind::kScenario, a));
  WriteFile(f / "b/scenario_b.lorvane", FileText(FileKind::kScenario, b));
  WriteFile(f / "anna.lorvane", anna);
  WriteFile(f / "carlo.lorvane", RunFileText(a, Ordering("Carlo Verdi", "3A", 0), kDays));
  WriteFile(f / "dario.lorvane", RunFileText(a, Ordering("Dario Rossi", "3A", 5), 5));
  WriteFile(f / "elena.lorvane", RunFileText(a, elena, kDays));
  WriteFile(f / "b/franca.lorvane", RunFileText(b, Ordering("Franca Gialli", "3B", 3), kDays));
  WriteFile(f / "gino.lorvane",
            RunFileText(ClassScenarioLines(33, kDays), Ordering("Gino Blu", "3A", 0), kDays));
  WriteFile(f / "libera.lorvane", RunFileText({}, Ordering("Lia Rosa", "3A", 0), kDays));
  WriteFile(f / "bruno.lorvane", RunFileText(a, Ordering("Bruno Neri", "3A", 0), kDays));
  WriteFile(f / "sub/bruno_bis.lorvane", RunFileText(a, Ordering("Bruno Neri", "3A", 5), kDays));
  // Anna's run, edited by hand: another name and a claim in a comment; a
  // line that cannot play, in a second file of Carlo's, the last by path.
  WriteFile(f / "ritoccato.lorvane", Inserted(Renamed(anna, "Rita Conti"), 4, "# Profitto: 99999"));
  WriteFile(f / "rotto.lorvane", Inserted(Renamed(anna, "Carlo Verdi"), 20, "click Calcolo"));
  WriteFile(f / "note.txt", "appunti\n");
  WriteFile(f / "vuoto.lorvane", "");
  WriteFile(f / "binario.lorvane", std::string("\x7f"
                                               "ELF\x02\x01\x00\xff\xfe",
                                               9));
  WriteFile(f / "grande.lorvane", std::string(grading::kLargestGradedBytes + 1, '#'));
  WriteFile(base / "altrove.lorvane", anna);
  fs::create_symlink(base / "altrove.lorvane", f / "fuori.lorvane");
  fs::create_symlink(f / "manca", f / "perso.lorvane");
  return f;
}

}  // namespace lorvane::testing

#endif  // LORVANE_TESTS_SUPPORT_CLASS_FOLDER_H_
