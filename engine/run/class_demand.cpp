/*
 * Draws a scenario's demand on a hidden run of its own, reading the given store without writing to
 * it. The demand type and horizon are checked first, so that a refused scenario costs no run.
 */
#include "class_demand.h"

#include "cell_values.h"
#include "chain_cells.h"
#include "error.h"
#include "hidden_run.h"
#include "horizon.h"

namespace lorvane {

namespace {

// A horizon of 0 gives kNoHorizon, 100,000 passes and 100,001 gives kTooLong.
std::variant<Quantity, ClassDemandProblem> Horizon(const CellStore& scenario) {
  const std::optional<Quantity> horizon = ReadHorizon(scenario);
  if (!horizon || *horizon < 1) return ClassDemandProblem::kNoHorizon;
  if (*horizon > kLongestClassHorizon) return ClassDemandProblem::kTooLong;
  return *horizon;
}

}  // namespace

bool DrawsDemand(const CellStore& scenario) {
  const std::string_view type = ReadText(scenario, kParameters.demand_type);
  return type == "variabili" || type == "casuali";
}

std::variant<std::vector<ShopDemands>, ClassDemandProblem> DrawClassDemand(
    const CellStore& scenario, uint32_t seed) {
  if (!DrawsDemand(scenario)) return ClassDemandProblem::kNotRandom;
  const auto horizon = Horizon(scenario);
  if (const auto* problem = std::get_if<ClassDemandProblem>(&horizon)) return *problem;

  // The scenario's own rules draw it, on a run of its own.
  HiddenRun hidden;
  Simulation& run = hidden.run();
  for (Cell cell : CellsOf(Window::Dati)) run.cells().SetText(cell, scenario.GetText(cell));
  run.SetSeed(seed);
  std::vector<ShopDemands> days;
  try {
    for (Quantity day = 1; day <= std::get<Quantity>(horizon); ++day) {
      // SetDemand leaves the day's demand in the shops' cells, so it must be read back before the
      // next day is drawn.
      run.context().demand.SetDemand(run.cells(), day);
      ShopDemands& drawn = days.emplace_back();
      for (std::size_t k = 0; k < kShopCount; ++k) {
        drawn[k] = ReadQuantity(run.cells(), kShops[k].demand);
      }
    }
  } catch (const Error&) {
    // An Error on any day discards the days already drawn.
    return ClassDemandProblem::kNoCeiling;
  }
  return days;
}

}  // namespace lorvane
