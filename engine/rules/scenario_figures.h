// The figures of the scenario in force that the guide's worked examples show:
// each scenario cell's text as it stands, and what the engine works out from
// them with its own rules and conversions (the cost of holding one unit, the
// reference quantities as the confirmation computes them, a day's holding of
// an initial stock as the day step books it).
#ifndef LORVANE_ENGINE_SCENARIO_FIGURES_H_
#define LORVANE_ENGINE_SCENARIO_FIGURES_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cell_store.h"

namespace lorvane {

struct ScenarioFigure {
  std::string_view name;
  // The figure as the windows write numbers; nothing when the cells it comes
  // from do not give it (a text that is no number, a year of no days).
  std::optional<std::string> text;
};

// Every scenario cell by its own name, then the worked figures:
//   margine           sale price − purchase price of a unit
//   mant_anno_Ma      a year's holding of one unit at warehouse A: rate × price
//   mant_giorno_Ma    a day's: rate × price ÷ days of a year, as the confirmation prices it
//   mant_anno_N1, mant_giorno_N1     the same at shop 1
//   mant_scorta_Ma, mant_scorta_N1   a day's holding of the site's initial stock
//   domanda_media     a shop's mean daily demand; domanda_Ma three times as much
//   Qm_Ma, Qm_N1_Ma   the reference quantities of the links into A and from A to shop 1
//   giorni_Qm_Ma, giorni_Qm_N1_Ma    whole days that such a quantity lasts at that demand
//   ordine_dieci_Ma   ten shipments from the factory to warehouse A
// Never fails.
std::vector<ScenarioFigure> ScenarioFigures(const CellStore& cells);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_SCENARIO_FIGURES_H_
