// The reset of a run and the two ways of opening the scenario window: edit
// mode for a new run, view mode to look at the scenario in force.
#include <array>
#include <string_view>

#include "cell_catalog.h"
#include "operations.h"

namespace lorvane {

namespace {

constexpr std::array<std::string_view, 50> kCountersAndAccounts = {
    "Ven_F",     "giorno",    "Profitto", "ordine_Ma", "ordine_Mb", "ordine_N1", "ordine_N2",
    "ordine_N3", "ordine_N4", "inv_Ma",   "inv_Mb",    "inv_N1",    "inv_N2",    "inv_N3",
    "inv_N4",    "gg_Ma",     "gg_Mb",    "gg_N1",     "gg_N2",     "gg_N3",     "gg_N4",
    "Ord_Ma",    "Ord_Mb",    "Mant_Ma",  "Mant_Mb",   "Ven_N1",    "Ven_N2",    "Ven_N3",
    "Ven_N4",    "Ric_N1",    "Ric_N2",   "Ric_N3",    "Ric_N4",    "Acq_N1",    "Acq_N2",
    "Acq_N3",    "Acq_N4",    "Ord_N1",   "Ord_N2",    "Ord_N3",    "Ord_N4",    "Mant_N1",
    "Mant_N2",   "Mant_N3",   "Mant_N4",  "Ven_TN",    "Ric_TN",    "Acq_TN",    "Ord_TN",
    "Mant_TN",
};

// The general data that edit mode enables before it selects the first demand
// type; the other scenario cells follow it.
constexpr size_t kEnabledBeforeDemandType = 5;

void SetScenarioCellsEnabled(CellStore& cells, std::span<const std::string_view> names,
                             bool enabled) {
  for (std::string_view name : names) cells.SetEnabled(Window::Dati, name, enabled);
}

void EnterEditMode(CellStore& cells) {
  const auto order = ScenarioCellsInModeOrder();
  SetScenarioCellsEnabled(cells, order.first(kEnabledBeforeDemandType), true);
  cells.SetItemIndex(Window::Dati, "TipoVendite", 0);
  SetScenarioCellsEnabled(cells, order.subspan(kEnabledBeforeDemandType), true);
  cells.SetVisible(Window::Dati, kSuggerimentoImg, false);
  cells.SetVisible(Window::Dati, kConferma, true);
}

}  // namespace

void NuovaClick(CellStore& cells, Host& host) {
  for (std::string_view name : kCountersAndAccounts) cells.SetText(Window::MenuGEN, name, "0");
  EnterEditMode(cells);
  host.ShowScenarioModal(ScenarioMode::Edit);
}

void VediDatiClick(CellStore& cells, Host& host) {
  cells.SetVisible(Window::Dati, kConferma, false);
  SetScenarioCellsEnabled(cells, ScenarioCellsInModeOrder(), false);
  host.ShowScenarioModal(ScenarioMode::View);
}

}  // namespace lorvane
