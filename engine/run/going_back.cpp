#include "going_back.h"

#include <algorithm>
#include <variant>

#include "script.h"
#include "script_player.h"
#include "simulation.h"
#include "translation.h"

namespace lorvane {

namespace {

// Whether the run's history is `history` up to the end of `day`.
bool AtDay(const Simulation& run, std::span<const DayRecord> history, Quantity day) {
  const std::span<const DayRecord> days = run.history().Days();
  const auto count = static_cast<std::size_t>(day) + 1;
  return days.size() == count && days.back() == history[count - 1] &&
         std::ranges::equal(days, history.first(count));
}

// Plays `command`, automatic passes one at a time; returns whether the run
// got to the end of `day` as `history` has it, with nothing played after it.
bool PlayedToDay(const ScriptCommand& command, std::span<const DayRecord> history, Quantity day,
                 Simulation& fresh, ScriptOutput& quiet) {
  if (command.verb != ScriptVerb::kAuto) {
    PlayCommand(command, fresh, quiet);
    return AtDay(fresh, history, day);
  }
  ScriptCommand pass = command;
  pass.number = 1;
  for (uint32_t i = 0; i < command.number; ++i) {
    PlayCommand(pass, fresh, quiet);
    if (AtDay(fresh, history, day)) return true;
  }
  return false;
}

}  // namespace

std::string_view GoingBackText(GoingBackRefusal refusal) {
  switch (refusal) {
    case GoingBackRefusal::kNoRun:
      return LORVANE_TEXT("Nessuna partita da riprovare: i dati non sono stati confermati");
    case GoingBackRefusal::kAtDayZero:
      return LORVANE_TEXT("La partita è al giorno 0: non c'è un giorno a cui tornare");
    case GoingBackRefusal::kNotADayPlayed:
      return LORVANE_TEXT(
          "Si può tornare solo a un giorno già giocato, dal giorno 0 al giorno prima dell'ultimo");
    case GoingBackRefusal::kAutomaticRun:
      return LORVANE_TEXT(
          "Non si può tornare indietro durante la simulazione automatica: fermala prima");
    case GoingBackRefusal::kNotRecorded:
      return LORVANE_TEXT("Questa partita non tiene la registrazione delle sue azioni");
    case GoingBackRefusal::kNotPlayedAgain:
      return LORVANE_TEXT(
          "La partita rigiocata fino a quel giorno non è risultata identica: non è cambiato nulla");
  }
  return {};
}

bool PlayRecordingToDay(std::span<const std::string> lines, std::span<const DayRecord> history,
                        Quantity day, Simulation& fresh) {
  if (day < 0 || static_cast<std::size_t>(day) >= history.size()) return false;
  SilentOutput quiet;
  // A line at a time: the lines after the day are never read.
  for (const std::string& line : lines) {
    const auto parsed = ParseScript(line);
    const auto* commands = std::get_if<std::vector<ScriptCommand>>(&parsed);
    if (commands == nullptr) return false;
    for (const ScriptCommand& command : *commands) {
      if (PlayedToDay(command, history, day, fresh, quiet)) return true;
    }
  }
  return false;
}

}  // namespace lorvane
