/*
 * Holds the fixed tables of cells and starting texts for the two windows, and of the choice boxes
 * with their items, and hands them out as spans. The tables have static storage, so the spans and
 * the views inside them stay valid for the whole run. Choice boxes are tied to the cell tables
 * only by window and name, so renaming a box or changing its first item means editing both places.
 */
#include "cell_catalog.h"

#include <array>

namespace lorvane {

namespace {

// A name is unique only within its window: Pos_Ma starts at 100 here and at 120 in kScenarioCells,
// so a lookup needs the window too. Texts made of "#" are not numbers, and reading such a cell as
// a quantity or money raises a conversion error until a number is written to it.
constexpr CellDefault kMainWindowCells[] = {
    // Day, profit, factory.
    {"giorno", "0"},
    {"Profitto", "#####,##"},
    {"Ven_F", "0"},
    // Stocks.
    {"Pos_Ma", "100"},
    {"Pos_Mb", "100"},
    {"Pos_N1", "20"},
    {"Pos_N2", "20"},
    {"Pos_N3", "20"},
    {"Pos_N4", "20"},
    // Shipments under way.
    {"inv_Ma", "0"},
    {"inv_Mb", "0"},
    {"inv_N1", "0"},
    {"inv_N2", "0"},
    {"inv_N3", "0"},
    {"inv_N4", "0"},
    {"gg_Ma", "0"},
    {"gg_Mb", "0"},
    {"gg_N1", "0"},
    {"gg_N2", "0"},
    {"gg_N3", "0"},
    {"gg_N4", "0"},
    // Orders and warehouse choices.
    {"ordine_Ma", "0"},
    {"ordine_Mb", "0"},
    {"ordine_N1", "0"},
    {"ordine_N2", "0"},
    {"ordine_N3", "0"},
    {"ordine_N4", "0"},
    {"mag_N1", "A"},
    {"mag_N2", "A"},
    {"mag_N3", "A"},
    {"mag_N4", "A"},
    // Accounts of the shops.
    {"Ven_N1", "0"},
    {"Ven_N2", "0"},
    {"Ven_N3", "0"},
    {"Ven_N4", "0"},
    {"Ric_N1", "0"},
    {"Ric_N2", "0"},
    {"Ric_N3", "0"},
    {"Ric_N4", "0"},
    {"Acq_N1", "0"},
    {"Acq_N2", "0"},
    {"Acq_N3", "0"},
    {"Acq_N4", "0"},
    {"Ord_N1", "0"},
    {"Ord_N2", "0"},
    {"Ord_N3", "0"},
    {"Ord_N4", "0"},
    {"Mant_N1", "0"},
    {"Mant_N2", "0"},
    {"Mant_N3", "0"},
    {"Mant_N4", "0"},
    // Costs of the warehouses.
    {"Ord_Ma", "0"},
    {"Ord_Mb", "0"},
    {"Mant_Ma", "0"},
    {"Mant_Mb", "0"},
    // Totals.
    {"Ven_TN", "0"},
    {"Ric_TN", "0"},
    {"Acq_TN", "0"},
    {"Ord_TN", "0"},
    {"Mant_TN", "0"},
    // Reference order quantities.
    {"Qm_Ma", "####"},
    {"Qm_Mb", "####"},
    {"Qm_N1_Ma", "####"},
    {"Qm_N2_Ma", "####"},
    {"Qm_N3_Ma", "####"},
    {"Qm_N4_Ma", "####"},
    {"Qm_N1_Mb", "####"},
    {"Qm_N2_Mb", "####"},
    {"Qm_N3_Mb", "####"},
    {"Qm_N4_Mb", "####"},
};
// Stops the build when a row is added or dropped without updating the count; it does not notice a
// misspelled or repeated name.
static_assert(std::size(kMainWindowCells) == 70);

// Fractions are written with the comma that ParseMoney expects: "0,875" reads as 8750
// ten-thousandths.
constexpr CellDefault kScenarioCells[] = {
    // General data.
    {"durata", "200"},
    {"R_pezzo", "100"},
    {"C_pezzo", "70"},
    {"anno", "365"},
    {"venditemax", "4"},
    {"TipoVendite", "fisse"},
    // Warehouses.
    {"C_ordine_Ma", "160"},
    {"C_scorte_Ma", "0,21"},
    {"Viaggio_Ma", "14"},
    {"Pos_Ma", "120"},
    {"C_ordine_Mb", "160"},
    {"C_scorte_Mb", "0,21"},
    {"Viaggio_Mb", "20"},
    {"Pos_Mb", "120"},
    // Shop links from warehouse A, holding rates and initial stocks of the shops.
    {"viaggio_N1_Ma", "5"},
    {"viaggio_N2_Ma", "5"},
    {"viaggio_N3_Ma", "5"},
    {"viaggio_N4_Ma", "5"},
    {"C_ordine_N1_Ma", "2,5"},
    {"C_ordine_N2_Ma", "2,5"},
    {"C_ordine_N3_Ma", "2,5"},
    {"C_ordine_N4_Ma", "2,5"},
    {"C_scorte_N1", "0,25"},
    {"C_scorte_N2", "0,25"},
    {"C_scorte_N3", "0,25"},
    {"C_scorte_N4", "0,25"},
    {"Pos_N1", "20"},
    {"Pos_N2", "20"},
    {"Pos_N3", "20"},
    {"Pos_N4", "20"},
    // Shop links from warehouse B.
    {"viaggio_N1_Mb", "8"},
    {"viaggio_N2_Mb", "8"},
    {"viaggio_N3_Mb", "8"},
    {"viaggio_N4_Mb", "8"},
    {"C_ordine_N1_Mb", "2,5"},
    {"C_ordine_N2_Mb", "2,5"},
    {"C_ordine_N3_Mb", "2,5"},
    {"C_ordine_N4_Mb", "2,5"},
    // Tuning of the order suggestion.
    {"ScortaSicurezza", "18"},
    {"riduzione", "0,875"},
    {"moltiplicatore", "3"},
};
static_assert(std::size(kScenarioCells) == 41);

// An item's position is the index used to select it, 0 for "A" and 1 for "B", so reordering a list
// changes what an index means. The first item must equal the box's starting text in the tables
// above.
constexpr std::string_view kWarehouseItems[] = {"A", "B"};
constexpr std::string_view kDemandTypeItems[] = {"fisse", "variabili", "casuali"};

// The four warehouse boxes view one shared item array, so a change to it reaches all of them.
constexpr ChoiceBox kChoiceBoxes[] = {
    {Window::MenuGEN, "mag_N1", kWarehouseItems},    {Window::MenuGEN, "mag_N2", kWarehouseItems},
    {Window::MenuGEN, "mag_N3", kWarehouseItems},    {Window::MenuGEN, "mag_N4", kWarehouseItems},
    {Window::Dati, "TipoVendite", kDemandTypeItems},
};

}  // namespace

// Whatever is not MenuGEN counts as Dati, here and in CellsOf; a third window would need its own
// case in both.
std::string_view WindowName(Window window) {
  return window == Window::MenuGEN ? "MenuGEN" : "Dati";
}

std::span<const CellDefault> MainWindowCells() { return kMainWindowCells; }
std::span<const CellDefault> ScenarioCells() { return kScenarioCells; }
std::span<const CellDefault> CellsOf(Window window) {
  return window == Window::MenuGEN ? MainWindowCells() : ScenarioCells();
}
std::span<const ChoiceBox> ChoiceBoxes() { return kChoiceBoxes; }

}  // namespace lorvane
