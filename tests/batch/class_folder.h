// Saved files of a class, made as the windows make them: a scenario handed to
// a whole class with its demand, and runs started from it, recorded action by
// action and saved as run files. For the grading's tests and benchmark.
#ifndef LORVANE_TESTS_BATCH_CLASS_FOLDER_H_
#define LORVANE_TESTS_BATCH_CLASS_FOLDER_H_

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "chain_cells.h"
#include "class_demand.h"
#include "in_memory_run.h"
#include "lorvane_file.h"
#include "memory_cell_store.h"
#include "script.h"
#include "script_player.h"
#include "simulation.h"
#include "unseen_host.h"

namespace lorvane::batch {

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

}  // namespace lorvane::batch

#endif  // LORVANE_TESTS_BATCH_CLASS_FOLDER_H_
