// The cells of the two windows, fixed when the program is built: each one's
// window, name, starting text and, for the five choice boxes, item list. A
// cell is its place in this catalogue, so that a store keeps its cells in a
// vector and the engine names each cell once, checked when it is compiled;
// names are resolved only where they come from outside (scripts, tests).
#ifndef LORVANE_ENGINE_CELL_CATALOG_H_
#define LORVANE_ENGINE_CELL_CATALOG_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace lorvane {

enum class Window : uint8_t { MenuGEN, Dati };

// "MenuGEN" or "Dati".
std::string_view WindowName(Window window);

struct CatalogEntry {
  Window window;
  std::string_view name;                         // the name of the control that shows the cell
  std::string_view text;                         // the starting text
  std::span<const std::string_view> items = {};  // a choice box's items, else empty
};

inline constexpr std::string_view kWarehouseItems[] = {"A", "B"};
inline constexpr std::string_view kDemandTypeItems[] = {"fisse", "variabili", "casuali"};

// The 70 value cells of the main window, then the 41 of the scenario window.
inline constexpr CatalogEntry kCatalog[] = {
    // The main window.
    // Day, profit, factory.
    {Window::MenuGEN, "giorno", "0"},
    {Window::MenuGEN, "Profitto", "#####,##"},
    {Window::MenuGEN, "Ven_F", "0"},
    // Stocks.
    {Window::MenuGEN, "Pos_Ma", "100"},
    {Window::MenuGEN, "Pos_Mb", "100"},
    {Window::MenuGEN, "Pos_N1", "20"},
    {Window::MenuGEN, "Pos_N2", "20"},
    {Window::MenuGEN, "Pos_N3", "20"},
    {Window::MenuGEN, "Pos_N4", "20"},
    // Shipments under way.
    {Window::MenuGEN, "inv_Ma", "0"},
    {Window::MenuGEN, "inv_Mb", "0"},
    {Window::MenuGEN, "inv_N1", "0"},
    {Window::MenuGEN, "inv_N2", "0"},
    {Window::MenuGEN, "inv_N3", "0"},
    {Window::MenuGEN, "inv_N4", "0"},
    {Window::MenuGEN, "gg_Ma", "0"},
    {Window::MenuGEN, "gg_Mb", "0"},
    {Window::MenuGEN, "gg_N1", "0"},
    {Window::MenuGEN, "gg_N2", "0"},
    {Window::MenuGEN, "gg_N3", "0"},
    {Window::MenuGEN, "gg_N4", "0"},
    // Orders and warehouse choices.
    {Window::MenuGEN, "ordine_Ma", "0"},
    {Window::MenuGEN, "ordine_Mb", "0"},
    {Window::MenuGEN, "ordine_N1", "0"},
    {Window::MenuGEN, "ordine_N2", "0"},
    {Window::MenuGEN, "ordine_N3", "0"},
    {Window::MenuGEN, "ordine_N4", "0"},
    {Window::MenuGEN, "mag_N1", "A", kWarehouseItems},
    {Window::MenuGEN, "mag_N2", "A", kWarehouseItems},
    {Window::MenuGEN, "mag_N3", "A", kWarehouseItems},
    {Window::MenuGEN, "mag_N4", "A", kWarehouseItems},
    // Accounts of the shops.
    {Window::MenuGEN, "Ven_N1", "0"},
    {Window::MenuGEN, "Ven_N2", "0"},
    {Window::MenuGEN, "Ven_N3", "0"},
    {Window::MenuGEN, "Ven_N4", "0"},
    {Window::MenuGEN, "Ric_N1", "0"},
    {Window::MenuGEN, "Ric_N2", "0"},
    {Window::MenuGEN, "Ric_N3", "0"},
    {Window::MenuGEN, "Ric_N4", "0"},
    {Window::MenuGEN, "Acq_N1", "0"},
    {Window::MenuGEN, "Acq_N2", "0"},
    {Window::MenuGEN, "Acq_N3", "0"},
    {Window::MenuGEN, "Acq_N4", "0"},
    {Window::MenuGEN, "Ord_N1", "0"},
    {Window::MenuGEN, "Ord_N2", "0"},
    {Window::MenuGEN, "Ord_N3", "0"},
    {Window::MenuGEN, "Ord_N4", "0"},
    {Window::MenuGEN, "Mant_N1", "0"},
    {Window::MenuGEN, "Mant_N2", "0"},
    {Window::MenuGEN, "Mant_N3", "0"},
    {Window::MenuGEN, "Mant_N4", "0"},
    // Costs of the warehouses.
    {Window::MenuGEN, "Ord_Ma", "0"},
    {Window::MenuGEN, "Ord_Mb", "0"},
    {Window::MenuGEN, "Mant_Ma", "0"},
    {Window::MenuGEN, "Mant_Mb", "0"},
    // Totals.
    {Window::MenuGEN, "Ven_TN", "0"},
    {Window::MenuGEN, "Ric_TN", "0"},
    {Window::MenuGEN, "Acq_TN", "0"},
    {Window::MenuGEN, "Ord_TN", "0"},
    {Window::MenuGEN, "Mant_TN", "0"},
    // Reference order quantities.
    {Window::MenuGEN, "Qm_Ma", "####"},
    {Window::MenuGEN, "Qm_Mb", "####"},
    {Window::MenuGEN, "Qm_N1_Ma", "####"},
    {Window::MenuGEN, "Qm_N2_Ma", "####"},
    {Window::MenuGEN, "Qm_N3_Ma", "####"},
    {Window::MenuGEN, "Qm_N4_Ma", "####"},
    {Window::MenuGEN, "Qm_N1_Mb", "####"},
    {Window::MenuGEN, "Qm_N2_Mb", "####"},
    {Window::MenuGEN, "Qm_N3_Mb", "####"},
    {Window::MenuGEN, "Qm_N4_Mb", "####"},
    // The scenario window.
    // General data.
    {Window::Dati, "durata", "200"},
    {Window::Dati, "R_pezzo", "100"},
    {Window::Dati, "C_pezzo", "70"},
    {Window::Dati, "anno", "365"},
    {Window::Dati, "venditemax", "4"},
    {Window::Dati, "TipoVendite", "fisse", kDemandTypeItems},
    // Warehouses.
    {Window::Dati, "C_ordine_Ma", "160"},
    {Window::Dati, "C_scorte_Ma", "0,21"},
    {Window::Dati, "Viaggio_Ma", "14"},
    {Window::Dati, "Pos_Ma", "120"},
    {Window::Dati, "C_ordine_Mb", "160"},
    {Window::Dati, "C_scorte_Mb", "0,21"},
    {Window::Dati, "Viaggio_Mb", "20"},
    {Window::Dati, "Pos_Mb", "120"},
    // Shop links from warehouse A, holding rates and initial stocks of the shops.
    {Window::Dati, "viaggio_N1_Ma", "5"},
    {Window::Dati, "viaggio_N2_Ma", "5"},
    {Window::Dati, "viaggio_N3_Ma", "5"},
    {Window::Dati, "viaggio_N4_Ma", "5"},
    {Window::Dati, "C_ordine_N1_Ma", "2,5"},
    {Window::Dati, "C_ordine_N2_Ma", "2,5"},
    {Window::Dati, "C_ordine_N3_Ma", "2,5"},
    {Window::Dati, "C_ordine_N4_Ma", "2,5"},
    {Window::Dati, "C_scorte_N1", "0,25"},
    {Window::Dati, "C_scorte_N2", "0,25"},
    {Window::Dati, "C_scorte_N3", "0,25"},
    {Window::Dati, "C_scorte_N4", "0,25"},
    {Window::Dati, "Pos_N1", "20"},
    {Window::Dati, "Pos_N2", "20"},
    {Window::Dati, "Pos_N3", "20"},
    {Window::Dati, "Pos_N4", "20"},
    // Shop links from warehouse B.
    {Window::Dati, "viaggio_N1_Mb", "8"},
    {Window::Dati, "viaggio_N2_Mb", "8"},
    {Window::Dati, "viaggio_N3_Mb", "8"},
    {Window::Dati, "viaggio_N4_Mb", "8"},
    {Window::Dati, "C_ordine_N1_Mb", "2,5"},
    {Window::Dati, "C_ordine_N2_Mb", "2,5"},
    {Window::Dati, "C_ordine_N3_Mb", "2,5"},
    {Window::Dati, "C_ordine_N4_Mb", "2,5"},
    // Tuning of the order suggestion.
    {Window::Dati, "ScortaSicurezza", "18"},
    {Window::Dati, "riduzione", "0,875"},
    {Window::Dati, "moltiplicatore", "3"},
};

inline constexpr std::size_t kCellCount = std::size(kCatalog);
inline constexpr std::size_t kMainWindowCellCount = 70;
static_assert(kCellCount == kMainWindowCellCount + 41);

// A cell of either window: a small handle into the catalogue.
class Cell {
 public:
  constexpr Cell() = default;
  static constexpr Cell At(std::size_t index) { return Cell(static_cast<uint8_t>(index)); }

  constexpr std::size_t index() const { return index_; }
  constexpr Window window() const { return kCatalog[index_].window; }
  constexpr std::string_view name() const { return kCatalog[index_].name; }
  constexpr std::string_view starting_text() const { return kCatalog[index_].text; }
  constexpr std::span<const std::string_view> items() const { return kCatalog[index_].items; }
  constexpr bool is_choice_box() const { return !items().empty(); }

  friend constexpr bool operator==(Cell, Cell) = default;

 private:
  constexpr explicit Cell(uint8_t index) : index_(index) {}
  uint8_t index_ = 0;
};

// The cell called `name` on `window`, found when the program is compiled: a
// name the catalogue lacks does not compile.
consteval Cell CellNamed(Window window, std::string_view name) {
  for (std::size_t i = 0; i < kCellCount; ++i) {
    if (kCatalog[i].window == window && kCatalog[i].name == name) return Cell::At(i);
  }
  throw "no such cell";
}

// The cell called `name` on `window`, for names that come from outside;
// nothing when the window has no such cell.
std::optional<Cell> FindCell(Window window, std::string_view name);

// Every cell of `window`, in catalogue order.
std::span<const Cell> CellsOf(Window window);

// The five choice boxes: mag_N1 .. mag_N4 and TipoVendite.
std::span<const Cell> ChoiceBoxes();

// The two scenario controls whose visible flag the engine uses: the confirm
// button, and the tutor panel, whose visibility is the tutor flag.
enum class VisibleFlag : uint8_t { kConfirmButton, kTutorPanel };
inline constexpr std::string_view kConferma = "conferma";
inline constexpr std::string_view kSuggerimentoImg = "Suggerimento_IMG";
inline constexpr std::array<VisibleFlag, 2> kVisibleFlags = {VisibleFlag::kConfirmButton,
                                                             VisibleFlag::kTutorPanel};

// The control's name; the flag of the scenario control called `name`, or
// nothing.
std::string_view FlagName(VisibleFlag flag);
std::optional<VisibleFlag> FindVisibleFlag(Window window, std::string_view name);

}  // namespace lorvane

#endif  // LORVANE_ENGINE_CELL_CATALOG_H_
